#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace ortan {

// A bucket of `burst` requests per key, refilled with one every `refillEach`: a key may send
// `burst` at once, and then one per `refillEach`. At most `maxKeys` keys are remembered: full
// buckets are forgotten first (they hold nothing a new one would not), then the fullest.
class RateLimit {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::size_t kMaxKeys = 10000;

  RateLimit(int burst, Clock::duration refillEach, std::size_t maxKeys = kMaxKeys);

  // Takes one request from the key's bucket: zero when there was one, else how long until there
  // is (whole seconds, rounded up), taking none.
  std::chrono::seconds Take(const std::string& key, Clock::time_point now);

 private:
  // A bucket is kept as the moment it is full again: until then it lacks one request for each
  // `refillEach` that moment lies ahead.
  using FullAt = Clock::time_point;
  void MakeRoom(Clock::time_point now);

  const int burst_;
  const Clock::duration refillEach_;
  const std::size_t maxKeys_;
  std::mutex mutex_;
  std::unordered_map<std::string, FullAt> buckets_;
};

}  // namespace ortan
