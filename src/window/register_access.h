#pragma once

#include "checker/answer_check.h"
#include "checker/identification.h"
#include "window/checker_session.h"

namespace ortan {

// How the window reaches the register: the file beside the program, or the service that owns it.
// Either way the check-in and the check give the session's typed outcomes; only the way to the
// record differs.
class RegisterAccess {
 public:
  virtual ~RegisterAccess() = default;

  // Run once at start-up. Throws when the window cannot work at all: it shows the failure and
  // ends.
  virtual void Open() = 0;
  // False when the register is known to be missing at start-up.
  virtual bool RegisterPresent() const = 0;
  virtual CheckInOutcome CheckIn(const Identification& place) = 0;
  virtual AnswerCheckOutcome Check(const CheckInput& input) = 0;
};

}  // namespace ortan
