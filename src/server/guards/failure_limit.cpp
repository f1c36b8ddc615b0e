/*
 * Counts failures per key, lets them fade with time and derives each key's wait from the count. No
 * timer runs: Fail, Failing and MakeRoom call Forgive to bring a count up to date, while Wait only
 * compares the stored end of the wait. The public methods take the mutex, and the private ones
 * rely on their caller holding it where they touch entries.
 */
#include "server/guards/failure_limit.h"

#include <algorithm>
#include <vector>

namespace ortan {

// With a limit of zero, MakeRoom could end up taking its cut from an empty list.
FailureLimit::FailureLimit(FailurePolicy policy, std::size_t maxKeys)
    : policy_(policy), maxKeys_(std::max<std::size_t>(maxKeys, 1)) {}

void FailureLimit::Forgive(Failures& failures, Clock::time_point now) const {
  if (failures.count == 0 || now <= failures.forgivenUntil) return;
  const auto periods = (now - failures.forgivenUntil) / policy_.forgiveEach;
  if (periods >= failures.count) {
    failures.count = 0;
    return;
  }
  failures.count -= static_cast<int>(periods);
  // Moves on by whole periods only, so a started one is not lost: at one minute each, 150 seconds
  // forgive 2 failures and leave 30 seconds towards the next.
  failures.forgivenUntil += periods * policy_.forgiveEach;
}

FailureLimit::Clock::duration FailureLimit::WaitAfter(int count) const {
  if (count <= policy_.freeFailures) return {};
  Clock::duration wait = policy_.firstWait;
  // With 4 free failures and a first wait of 1 s, a count of 7 doubles twice, to 4 s. Stopping at
  // the longest wait also keeps the doubling from overflowing.
  for (int doubled = count - policy_.freeFailures - 1; doubled > 0 && wait < policy_.longestWait;
       --doubled) {
    wait *= 2;
  }
  return std::min(wait, policy_.longestWait);
}

std::chrono::seconds FailureLimit::Wait(const std::string& key, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  const auto found = failures_.find(key);
  if (found == failures_.end() || found->second.waitEnds <= now) return {};
  return std::chrono::ceil<std::chrono::seconds>(found->second.waitEnds - now);
}

bool FailureLimit::Failing(const std::string& key, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  const auto found = failures_.find(key);
  if (found == failures_.end()) return false;
  Forgive(found->second, now);
  return found->second.count > 0 || found->second.waitEnds > now;
}

void FailureLimit::Fail(const std::string& key, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  // Runs before the reference below is taken, because making room may erase entries.
  if (failures_.size() >= maxKeys_ && !failures_.contains(key)) MakeRoom(now);
  Failures& failures = failures_[key];
  Forgive(failures, now);
  // Without this, the time before a first failure would count as already served and forgive it at
  // the next look.
  if (failures.count == 0) failures.forgivenUntil = now;
  // Past the longest wait more failures change nothing but the time they take to forgive.
  failures.count = std::min(failures.count + 1, policy_.freeFailures + 64);
  failures.lastFailure = now;
  failures.waitEnds = now + WaitAfter(failures.count);
}

void FailureLimit::Clear(const std::string& key) {
  const std::lock_guard lock(mutex_);
  failures_.erase(key);
}

std::size_t FailureLimit::Keys() {
  const std::lock_guard lock(mutex_);
  return failures_.size();
}

void FailureLimit::MakeRoom(Clock::time_point now) {
  for (auto& [key, failures] : failures_) Forgive(failures, now);
  std::erase_if(failures_, [now](const auto& entry) {
    return entry.second.count == 0 && entry.second.waitEnds <= now;
  });
  if (failures_.size() < maxKeys_) return;
  // Every key still counts: the eighth that failed longest ago is forgotten at once, so that
  // making room is rare however many new keys come.
  std::vector<Clock::time_point> last;
  last.reserve(failures_.size());
  for (const auto& entry : failures_) last.push_back(entry.second.lastFailure);
  // Of 16 keys this is the third oldest time. The erase below includes the cut itself, so even
  // with fewer than eight keys at least one goes.
  const auto cut = last.begin() + static_cast<std::ptrdiff_t>(last.size() / 8);
  std::nth_element(last.begin(), cut, last.end());
  const Clock::time_point before = *cut;
  std::erase_if(failures_, [&](const auto& entry) { return entry.second.lastFailure <= before; });
}

}  // namespace ortan
