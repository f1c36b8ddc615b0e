#pragma once

#include <chrono>
#include <cstdint>

#include "register/key_table.h"
#include "register/record_lock.h"
#include "window/register_access.h"

namespace ortan {

// The register file in the working folder, read and written by this program itself under the
// record locks it shares with every other checker.
class RegisterBesideProgram : public RegisterAccess {
 public:
  // `lockTimeout`: how long the check-in and the check wait for a record another PC holds.
  explicit RegisterBesideProgram(std::chrono::milliseconds lockTimeout = kLockTimeout);

  // Draws the register's keys (throws when they cannot be had).
  void Open() override;
  bool RegisterPresent() const override;
  CheckInRecord CheckIn(const Identification& id) override;
  CheckResult Check(const CheckInput& input,
                    const std::function<void(const Verdicts&)>& showVerdicts) override;

 private:
  std::chrono::milliseconds lockTimeout_;
  std::uint32_t keySeed_ = KeyGenerator::kDefaultStartState;
};

}  // namespace ortan
