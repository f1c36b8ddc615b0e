#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace ortan {

// Guesses cost time: `maxFailures` failures for one key (a place, a client address) within
// `window` block that key for `window` from the last of them. A success clears the key.
class FailureLimit {
 public:
  using Clock = std::chrono::steady_clock;

  FailureLimit(int maxFailures, Clock::duration window);

  bool Blocked(const std::string& key, Clock::time_point now);
  // How long a blocked key stays blocked, in whole seconds rounded up.
  std::chrono::seconds RetryAfter(const std::string& key, Clock::time_point now);
  void Fail(const std::string& key, Clock::time_point now);
  void Clear(const std::string& key);

 private:
  struct Failures {
    int count = 0;
    Clock::time_point windowStart;
    Clock::time_point blockedUntil;
  };
  // Forgets keys with nothing left to remember, so that many addresses cannot fill the memory.
  void Forget(Clock::time_point now);

  const int maxFailures_;
  const Clock::duration window_;
  std::mutex mutex_;
  std::unordered_map<std::string, Failures> failures_;
};

}  // namespace ortan
