#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "checker/record_update.h"
#include "server/instructor_form.h"

namespace ortan {

// One topic of one place corrected by hand, as `ortan-register set` takes it: the number of
// checks and, if given, the answers found correct (bit k-1 for answer k).
struct TopicCorrection {
  int group = 0;
  int number = 0;
  int topic = 0;
  int count = 0;
  std::optional<int> mask;
};

// The correction form's fields: group, number, topic, count, answers ("keep" or "set") and, for
// "set", a "found" field per answer found correct (1..6). Nothing when a field is missing, out of
// range, repeated or unknown (besides "csrf", which the caller reads).
std::optional<TopicCorrection> ReadTopicCorrection(const FormFields& form);

// Writes the correction as `set` does, with the journal line naming `clientAddress` as its
// computer. Throws IoError or ToolFailure; the record is untouched on a failure before the write.
ProgressChange CorrectTopic(const std::filesystem::path& registerFile,
                            const TopicCorrection& correction, const std::string& clientAddress,
                            std::chrono::milliseconds lockTimeout);

}  // namespace ortan
