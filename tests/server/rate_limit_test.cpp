/*
 * Checks a limit that keeps a bucket per key: a request takes one token and gets a wait of zero,
 * or finds none and is told how many seconds to wait. Time moves only when a test moves now_.
 */
#include "server/guards/rate_limit.h"

#include <gtest/gtest.h>

#include <string>

namespace ortan {
namespace {

using std::chrono::seconds;

class RateLimitTest : public ::testing::Test {
 protected:
  // How many of `count` requests from `key` at once are let through.
  int Taken(RateLimit& limit, const std::string& key, int count) {
    int taken = 0;
    for (int i = 0; i < count; ++i) taken += limit.Take(key, now_).count() == 0 ? 1 : 0;
    return taken;
  }

  RateLimit::Clock::time_point now_{std::chrono::hours(1000)};
};

TEST_F(RateLimitTest, ABurstThenOnePerRefill) {
  RateLimit limit(5, seconds(2));
  EXPECT_EQ(Taken(limit, "a", 8), 5);
  EXPECT_EQ(limit.Take("a", now_).count(), 2);
  EXPECT_EQ(Taken(limit, "b", 8), 5) << "keys are counted apart";
  // Three seconds at one token per two give 1.5: one request passes, and the half left needs one
  // more second.
  now_ += seconds(3);
  EXPECT_EQ(Taken(limit, "a", 8), 1);
  EXPECT_EQ(limit.Take("a", now_).count(), 1);
  now_ += std::chrono::minutes(1);
  EXPECT_EQ(Taken(limit, "a", 8), 5) << "a bucket fills no further than its burst";
}

TEST_F(RateLimitTest, ManyKeysCannotFillTheMemoryNorEmptyABusyBucket) {
  RateLimit limit(5, seconds(1), 100);
  EXPECT_EQ(Taken(limit, "busy", 5), 5);
  // The 10000 keys take only 0.1 seconds together, so the busy bucket has regained a tenth of a
  // token.
  for (int key = 0; key < 10000; ++key) {
    now_ += std::chrono::microseconds(10);
    limit.Take("k" + std::to_string(key), now_);
  }
  EXPECT_EQ(Taken(limit, "busy", 1), 0) << "the emptiest buckets are kept";
}

}  // namespace
}  // namespace ortan
