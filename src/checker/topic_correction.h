#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "checker/record_update.h"
#include "register/record_lock.h"

namespace ortan {

// One topic of one place corrected by hand: the number of checks and, if given, the answers
// found correct (bit k-1 for answer k); the mask's other bits stay as they are.
struct TopicCorrection {
  int group = 0;
  int number = 0;
  int topic = 0;
  int count = 0;
  std::optional<int> mask;
};

// Who made a correction, and where.
struct CorrectionAuthor {
  // Empty for this computer (the line names it and its user), else the address of the service's
  // client it came from.
  std::string computer;
  // The name the instructor logged in to the service's pages with; empty for the tool's.
  std::string instructor;
};

// Writes `correction` into the register scrambled with the keys drawn from `keySeed`: only that
// topic's two bytes change. Its journal line, marked as a correction made by an instructor, with
// the words before and after, names the author and is appended before the record is written, as
// ChangeTopicProgress does. A register that is not a whole one is refused first
// (CheckWholeRegister), with nothing written. Throws IoError and NotAWholeRegister.
ProgressChange CorrectTopic(const std::filesystem::path& registerFile, std::uint32_t keySeed,
                            const TopicCorrection& correction, const CorrectionAuthor& author,
                            std::chrono::milliseconds lockTimeout = kLockTimeout);

}  // namespace ortan
