#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "checker/journal_line.h"
#include "register/key_table.h"
#include "register/record_lock.h"
#include "register/student_rec.h"

namespace ortan {

struct ProgressChange {
  Progress before;
  Progress after;
};

// The one read-modify-write of a topic's progress word, shared by the check and the tool's
// correction. Locks record r, reads it, and lets `decide` choose the new word from the old one
// (nullopt: nothing is written). For a new word the journal line made by `journalEntry` (with the
// words before and after) is appended and flushed first, then `recorded` runs, then the word is
// written back and flushed, so that only its two bytes change; all while the record is locked,
// so one record's lines are in the order of its writes. The lock order is the record, then the
// journal. Throws IoError: RecordBusy() when the record or the journal's append lock is held
// longer than `lockTimeout`, JournalUnavailable when the line cannot be written; in both cases
// and on any failure before the line nothing is written. A failed write-back leaves a line that
// the record does not hold.
std::optional<ProgressChange> ChangeTopicProgress(
    const std::filesystem::path& registerFile, const KeyString& key, int r, int topic,
    const std::function<std::optional<Progress>(Progress)>& decide,
    const std::function<JournalEntry(const ProgressChange&)>& journalEntry,
    std::chrono::milliseconds lockTimeout = kLockTimeout,
    const std::function<void(const ProgressChange&)>& recorded = nullptr);

}  // namespace ortan
