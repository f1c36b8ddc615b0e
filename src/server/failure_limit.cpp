/*
 * Counts failures per key in a window that opens with the first of them and blocks the key when
 * the limit is reached. Fail alone sets a block, Blocked and RetryAfter only read it, and Clear
 * removes it with the count. The caller passes the time, and one mutex guards the table.
 */
#include "server/failure_limit.h"

namespace ortan {

namespace {

constexpr std::size_t kForgetAbove = 10000;

}  // namespace

FailureLimit::FailureLimit(int maxFailures, Clock::duration window)
    : maxFailures_(maxFailures), window_(window) {}

bool FailureLimit::Blocked(const std::string& key, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  const auto found = failures_.find(key);
  return found != failures_.end() && found->second.blockedUntil > now;
}

std::chrono::seconds FailureLimit::RetryAfter(const std::string& key, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  const auto found = failures_.find(key);
  if (found == failures_.end() || found->second.blockedUntil <= now) return {};
  // A rest of 1.2 s gives 2, so that a client which waits that long is not early.
  return std::chrono::ceil<std::chrono::seconds>(found->second.blockedUntil - now);
}

void FailureLimit::Fail(const std::string& key, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  if (failures_.size() > kForgetAbove) Forget(now);
  Failures& failures = failures_[key];
  // A zero count means a new key or one whose count a block has reset; either way a window opens
  // here.
  if (failures.count == 0 || now - failures.windowStart > window_) {
    failures.count = 0;
    failures.windowStart = now;
  }
  if (++failures.count >= maxFailures_) {
    // The count starts again with the block: with a limit of 5 the fifth failure blocks and the
    // next one counts as 1.
    failures.count = 0;
    failures.blockedUntil = now + window_;
  }
}

void FailureLimit::Clear(const std::string& key) {
  const std::lock_guard lock(mutex_);
  failures_.erase(key);
}

void FailureLimit::Forget(Clock::time_point now) {
  std::erase_if(failures_, [&](const auto& entry) {
    const Failures& failures = entry.second;
    return failures.blockedUntil <= now && now - failures.windowStart > window_;
  });
}

}  // namespace ortan
