#pragma once

#include <mutex>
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

  // Throws IoError when the codes file cannot be read, VerificationsBusy when too many wait.
  bool Matches(const Identification& place, std::string_view code) override;

 private:
  // Made at the first check-in rather than at start-up, so that the idle service never took the
  // hash's memory.
  const std::string& DecoyHash();
  std::once_flag decoyMade_;
  std::string decoyHash_;
  std::counting_semaphore<kWaitingAtMost + kVerifyingAtOnce> admitted_{kWaitingAtMost +
                                                                       kVerifyingAtOnce};
  std::counting_semaphore<kVerifyingAtOnce> verifying_{kVerifyingAtOnce};
};

}  // namespace ortan
