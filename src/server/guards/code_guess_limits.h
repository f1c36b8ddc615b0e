#pragma once

#include <chrono>
#include <string>

#include "checker/identification.h"
#include "server/guards/failure_limit.h"

namespace ortan {

enum class CodeWaitFor {
  Nothing,  // the code may be verified now
  Client,   // this client has sent too many wrong codes
  Place,    // this client has sent wrong codes for a place that many have guessed at
};

struct CodeWait {
  CodeWaitFor waitFor = CodeWaitFor::Nothing;
  std::chrono::seconds wait{};
};

// What wrong access codes cost. A client (ClientKey) that keeps sending wrong codes waits longer
// and longer. A place whose code is being guessed makes the clients that sent wrong codes for it
// wait as well, but only those: a client that has not been failing there is verified at once, so
// that guessing at a place never shuts its student out.
class CodeGuessLimits {
 public:
  using Clock = FailureLimit::Clock;
  static constexpr FailurePolicy kPerClient{.freeFailures = 20,
                                            .firstWait = std::chrono::seconds(1),
                                            .longestWait = std::chrono::minutes(15),
                                            .forgiveEach = std::chrono::minutes(1)};
  static constexpr FailurePolicy kPerPlace{.freeFailures = 4,
                                           .firstWait = std::chrono::seconds(1),
                                           .longestWait = std::chrono::minutes(15),
                                           .forgiveEach = std::chrono::minutes(15)};
  // A client with a wrong code for a place counts as failing there for an hour per wrong code.
  static constexpr FailurePolicy kPerClientAtPlace{.freeFailures = 1000000,
                                                   .firstWait = {},
                                                   .longestWait = {},
                                                   .forgiveEach = std::chrono::hours(1)};

  // Whether `client` must wait before a code for `place` is verified.
  CodeWait Before(const std::string& client, const Identification& place, Clock::time_point now);
  void Right(const std::string& client, const Identification& place);
  void Wrong(const std::string& client, const Identification& place, Clock::time_point now);
  // Lifts the delay that wrong codes put on `place` (its topic aside), so that its student, shut
  // out by another's guesses after a typo of their own, is verified at once again; the wait that
  // was left (zero: the place had none).
  std::chrono::seconds LiftPlace(const Identification& place, Clock::time_point now);

 private:
  FailureLimit clients_{kPerClient};
  FailureLimit places_{kPerPlace};
  FailureLimit clientsAtPlaces_{kPerClientAtPlace};
};

}  // namespace ortan
