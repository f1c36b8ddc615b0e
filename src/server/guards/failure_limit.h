#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace ortan {

// How failures make one key (a client, a place) wait: the first `freeFailures` cost nothing;
// the next one makes the key wait `firstWait` and each further one doubles the wait, up to
// `longestWait`. One failure is forgiven for every `forgiveEach` that passes, so a key that
// stops failing is soon free again, and one that keeps failing is held to about one failure per
// `forgiveEach` (or per `longestWait`, should that be shorter).
struct FailurePolicy {
  using Duration = std::chrono::steady_clock::duration;
  int freeFailures = 0;
  Duration firstWait;
  Duration longestWait;
  Duration forgiveEach;
};

// Failures per key under a FailurePolicy. A waiting key is refused at once, never held: the
// caller answers with the wait. At most `maxKeys` keys are remembered, so that many clients
// cannot fill the memory: keys with nothing left to remember go first, then the ones that
// failed longest ago.
class FailureLimit {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::size_t kMaxKeys = 50000;

  explicit FailureLimit(FailurePolicy policy, std::size_t maxKeys = kMaxKeys);

  // How long the key must wait before its next attempt, in whole seconds rounded up; zero when
  // it may try now.
  std::chrono::seconds Wait(const std::string& key, Clock::time_point now);
  // Whether the key has failures not yet forgiven.
  bool Failing(const std::string& key, Clock::time_point now);
  void Fail(const std::string& key, Clock::time_point now);
  void Clear(const std::string& key);
  std::size_t Keys();

 private:
  struct Failures {
    int count = 0;
    Clock::time_point forgivenUntil;  // the time up to which failures have been forgiven
    Clock::time_point lastFailure;
    Clock::time_point waitEnds;
  };
  void Forgive(Failures& failures, Clock::time_point now) const;
  Clock::duration WaitAfter(int count) const;
  void MakeRoom(Clock::time_point now);

  const FailurePolicy policy_;
  const std::size_t maxKeys_;
  std::mutex mutex_;
  std::unordered_map<std::string, Failures> failures_;
};

}  // namespace ortan
