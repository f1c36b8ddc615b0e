#pragma once

#include <chrono>

#include "register/record_lock.h"
#include "register/register_place.h"
#include "window/checker_session.h"
#include "window/register_access.h"

namespace ortan {

// The register file at `place`, read and written by this program itself under the record locks
// it shares with every other checker.
class RegisterBesideProgram : public RegisterAccess {
 public:
  // `lockTimeout`: how long the check-in and the check wait for a record another PC holds.
  explicit RegisterBesideProgram(RegisterPlace place,
                                 std::chrono::milliseconds lockTimeout = kLockTimeout);

  void Open() override {}
  bool RegisterPresent() const override;
  CheckInOutcome CheckIn(const Identification& place) override;
  AnswerCheckOutcome Check(const CheckInput& input) override;

 private:
  CheckerSession session_;
};

}  // namespace ortan
