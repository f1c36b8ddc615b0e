/*
 * Passes check-ins and checks on to the checker's routines with the register's file name, key seed
 * and lock timeout. Open comes first, since it replaces the default seed.
 */
#include "window/register_beside_program.h"

#include <filesystem>
#include <system_error>

#include "register/register_file.h"

namespace ortan {

RegisterBesideProgram::RegisterBesideProgram(std::chrono::milliseconds lockTimeout)
    : lockTimeout_(lockTimeout) {}

void RegisterBesideProgram::Open() {
  keySeed_ = KeySeedFromEnvironment();
}

bool RegisterBesideProgram::RegisterPresent() const {
  // With an error code, a failed query counts as no register instead of throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(kRegisterFileName, error);
}

CheckInRecord RegisterBesideProgram::CheckIn(const Identification& id) {
  return ReadCheckIn(kRegisterFileName, keySeed_, id, lockTimeout_);
}

CheckResult RegisterBesideProgram::Check(const CheckInput& input,
                                         const std::function<void(const Verdicts&)>& showVerdicts) {
  return CheckAnswers(kRegisterFileName, keySeed_, input, showVerdicts, lockTimeout_);
}

}  // namespace ortan
