#pragma once

#include <semaphore>
#include <stdexcept>
#include <string>

#include "server/access_code_check.h"

namespace ortan {

// Too many check-ins wait for their code to be verified: the client should try again shortly.
class VerificationsBusy : public std::runtime_error {
 public:
  VerificationsBusy();
};

// The access codes an instructor issued (ortan-register codes), from the codes file beside the
// register, read afresh at each check-in so that codes issued or renewed count at once.
// A verification takes about 0.1 s and 64 MiB: two run at once, a few more may wait for their
// turn and the rest are turned away, so that check-ins never hold every worker a check needs.
// A place without a code costs as much as one with a code: the time of an answer does not tell
// which places have codes.
class CodesBesideRegister : public AccessCodeCheck {
 public:
  static constexpr int kVerifyingAtOnce = 2;
  static constexpr int kWaitingAtMost = 6;

  CodesBesideRegister();
  // Throws IoError when the codes file cannot be read, VerificationsBusy when too many wait.
  bool Matches(const Identification& place, std::string_view code) override;

 private:
  std::string decoyHash_;
  std::counting_semaphore<kWaitingAtMost + kVerifyingAtOnce> admitted_{kWaitingAtMost +
                                                                       kVerifyingAtOnce};
  std::counting_semaphore<kVerifyingAtOnce> verifying_{kVerifyingAtOnce};
};

}  // namespace ortan
