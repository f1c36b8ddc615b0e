#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "checker/identification.h"
#include "register/key_table.h"
#include "register/record_lock.h"
#include "register/student_rec.h"

namespace ortan {

// What the check-in shows: the stored name (UTF-8) and the topic's answer mask and check count.
struct CheckInRecord {
  std::string name;
  Progress progress;
};

// Reads the student's record for an identification in range, under a shared lock of the
// record, unscrambled with the key drawn from `keySeed`; throws IoError.
CheckInRecord ReadCheckIn(const std::filesystem::path& registerFile, std::uint32_t keySeed,
                          const Identification& id,
                          std::chrono::milliseconds lockTimeout = kLockTimeout);

}  // namespace ortan
