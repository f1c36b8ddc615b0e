#pragma once

#include <chrono>
#include <functional>
#include <semaphore>
#include <string>
#include <string_view>

#include "server/guards/failure_limit.h"

namespace ortan {

enum class LoginVerdict {
  Accepted,
  WrongPassword,    // or a name without an account
  TooManyFailures,  // from this client, or from it while many fail: see RetryAfter
  Busy,             // the verifications at once are at their limit
  NoPassword,       // none is set
};

// The instructors' log-in by name and password, behind limits: a client (ClientKey) that keeps
// sending wrong passwords waits longer and longer; while wrong passwords come from many clients,
// or for one name from several, every client that has sent one waits too. A name without an
// account fails as a wrong password does. A client that has not been failing is verified at
// once, so that guessing never shuts the instructor out. Each verification (memory-hard, tens of
// megabytes) waits its turn among a few at once.
class InstructorLogin {
 public:
  static constexpr FailurePolicy kPerClient{.freeFailures = 5,
                                            .firstWait = std::chrono::seconds(1),
                                            .longestWait = std::chrono::hours(1),
                                            .forgiveEach = std::chrono::minutes(15)};
  static constexpr FailurePolicy kOverall{.freeFailures = 20,
                                          .firstWait = std::chrono::seconds(1),
                                          .longestWait = std::chrono::minutes(15),
                                          .forgiveEach = std::chrono::minutes(15)};
  // The failures at one name, from whichever clients.
  static constexpr FailurePolicy kPerName = kPerClient;
  static constexpr std::ptrdiff_t kVerificationsAtOnce = 2;
  static constexpr std::chrono::seconds kTurnWait{5};

  using PasswordMatches = std::function<bool(std::string_view name, std::string_view password)>;
  InstructorLogin(PasswordMatches passwordMatches, std::function<bool()> passwordSet);

  bool PasswordSet() const;
  // `name` as the form sent it; the accounts compare it trimmed.
  LoginVerdict Attempt(const std::string& clientAddress, std::string_view name,
                       std::string_view password, FailureLimit::Clock::time_point now);
  // For TooManyFailures: how long until the client may try again.
  std::chrono::seconds RetryAfter(const std::string& clientAddress, std::string_view name,
                                  FailureLimit::Clock::time_point now);
  // How long the client must wait before its next password for `name`; zero when it need not.
  std::chrono::seconds WaitBeforeNext(const std::string& clientAddress, std::string_view name,
                                      FailureLimit::Clock::time_point now);

 private:
  // How long the client must wait before a password for `name` is verified; zero when it need
  // not.
  std::chrono::seconds Wait(const std::string& client, const std::string& name,
                            FailureLimit::Clock::time_point now);

  const PasswordMatches passwordMatches_;
  const std::function<bool()> passwordSet_;
  FailureLimit clientFailures_{kPerClient};
  FailureLimit allFailures_{kOverall, 1};
  FailureLimit nameFailures_{kPerName};
  std::counting_semaphore<kVerificationsAtOnce> verifications_{kVerificationsAtOnce};
};

}  // namespace ortan
