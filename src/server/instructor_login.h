#pragma once

#include <chrono>
#include <functional>
#include <semaphore>
#include <string>
#include <string_view>

#include "server/failure_limit.h"

namespace ortan {

enum class LoginVerdict {
  Accepted,
  WrongPassword,
  TooManyFailures,  // from this address or from all of them: see RetryAfter
  Busy,             // the verifications at once are at their limit
  NoPassword,       // none is set
};

// The instructor's password check, behind limits: the password is one for all, so wrong ones are
// limited per client address and over all addresses, and each verification (memory-hard, tens of
// megabytes) waits its turn among a few at once.
class InstructorLogin {
 public:
  static constexpr int kWrongPerAddress = 10;
  static constexpr int kWrongOverall = 50;
  static constexpr std::chrono::minutes kLockout{15};
  static constexpr std::ptrdiff_t kVerificationsAtOnce = 2;
  static constexpr std::chrono::seconds kTurnWait{5};

  InstructorLogin(std::function<bool(std::string_view password)> passwordMatches,
                  std::function<bool()> passwordSet);

  bool PasswordSet() const;
  LoginVerdict Attempt(const std::string& clientAddress, std::string_view password,
                       FailureLimit::Clock::time_point now);
  // For TooManyFailures: how long until the client may try again.
  std::chrono::seconds RetryAfter(const std::string& clientAddress,
                                  FailureLimit::Clock::time_point now);

 private:
  bool Blocked(const std::string& clientAddress, FailureLimit::Clock::time_point now);

  const std::function<bool(std::string_view)> passwordMatches_;
  const std::function<bool()> passwordSet_;
  FailureLimit addressFailures_{kWrongPerAddress, kLockout};
  FailureLimit allFailures_{kWrongOverall, kLockout};
  std::counting_semaphore<kVerificationsAtOnce> verifications_{kVerificationsAtOnce};
};

}  // namespace ortan
