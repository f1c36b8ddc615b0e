#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "checker/answer_check.h"
#include "checker/check_in.h"
#include "checker/identification.h"
#include "window/boxes.h"

namespace ortan {

// How the window reaches the register: the file beside the program, or the service that owns it.
// The window's behaviour is the same either way; only the way to the record differs.
class RegisterAccess {
 public:
  virtual ~RegisterAccess() = default;

  // Run once at start-up. Throws when the window cannot work at all: it shows the failure and
  // ends.
  virtual void Open() = 0;
  // False when the register is known to be missing at start-up.
  virtual bool RegisterPresent() const = 0;
  // As ReadCheckIn.
  virtual CheckInRecord CheckIn(const Identification& id) = 0;
  // As CheckAnswers.
  virtual CheckResult Check(const CheckInput& input,
                            const std::function<void(const Verdicts&)>& showVerdicts) = 0;
};

// A failure on the way to the register that ends what the window was doing: the window shows
// `box` and goes back to the identification state, with no verdict but those given.
class RegisterUnreached : public std::runtime_error {
 public:
  explicit RegisterUnreached(Box box) : std::runtime_error(box.text), box_(std::move(box)) {}
  const Box& box() const { return box_; }

 private:
  Box box_;
};

}  // namespace ortan
