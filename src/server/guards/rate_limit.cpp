#include "server/guards/rate_limit.h"

#include <algorithm>
#include <vector>

namespace ortan {

RateLimit::RateLimit(int burst, Clock::duration refillEach, std::size_t maxKeys)
    : burst_(std::max(burst, 1)),
      refillEach_(refillEach),
      maxKeys_(std::max<std::size_t>(maxKeys, 1)) {}

std::chrono::seconds RateLimit::Take(const std::string& key, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  auto found = buckets_.find(key);
  if (found == buckets_.end()) {
    if (buckets_.size() >= maxKeys_) MakeRoom(now);
    found = buckets_.emplace(key, now).first;
  }
  FullAt& fullAt = found->second;
  fullAt = std::max(fullAt, now);
  // Taking one puts the full moment one refill later; the bucket is empty when that would lie
  // more than `burst` refills ahead.
  const FullAt taken = fullAt + refillEach_;
  const Clock::time_point allowedUntil = now + burst_ * refillEach_;
  if (taken > allowedUntil) {
    return std::chrono::ceil<std::chrono::seconds>(taken - allowedUntil);
  }
  fullAt = taken;
  return {};
}

void RateLimit::MakeRoom(Clock::time_point now) {
  std::erase_if(buckets_, [now](const auto& entry) { return entry.second <= now; });
  if (buckets_.size() < maxKeys_) return;
  // Every bucket is in use: the half closest to full is forgotten (each then starts full again).
  std::vector<FullAt> fullAt;
  fullAt.reserve(buckets_.size());
  for (const auto& entry : buckets_) fullAt.push_back(entry.second);
  const auto cut = fullAt.begin() + static_cast<std::ptrdiff_t>(fullAt.size() / 2);
  std::nth_element(fullAt.begin(), cut, fullAt.end());
  const FullAt before = *cut;
  std::erase_if(buckets_, [before](const auto& entry) { return entry.second <= before; });
}

}  // namespace ortan
