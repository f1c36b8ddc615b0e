#pragma once

#include <filesystem>
#include <functional>

#include "register/key_table.h"
#include "register/student_rec.h"

namespace ortan {

struct ProgressChange {
  Progress before;
  Progress after;
};

// The one read-modify-write of the tool: locks record r against the checkers, reads it,
// replaces the progress word of `topic` with change(old word) and writes the record back, so
// that only that word's two bytes change. Throws IoError; on a failure before the write the
// record is untouched.
ProgressChange UpdateTopicProgress(const std::filesystem::path& file, const KeyTable& keys, int r,
                                   int topic, const std::function<Progress(Progress)>& change);

}  // namespace ortan
