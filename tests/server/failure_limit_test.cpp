/*
 * Checks how the wait imposed on a key grows with its failures, runs out and is forgiven, and how
 * the number of remembered keys stays bounded. No real clock is read: the fixture holds now_,
 * hands it to each call, and the tests move it forward by hand, so the waits come out exact.
 */
#include "server/guards/failure_limit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ortan {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

// Failures one to three cost nothing, the fourth to seventh cost 1, 2, 4 and 8 seconds, and the
// eighth would cost 16 but is cut to 10.
constexpr FailurePolicy kPolicy{.freeFailures = 3,
                                .firstWait = seconds(1),
                                .longestWait = seconds(10),
                                .forgiveEach = minutes(1)};

class FailureLimitTest : public ::testing::Test {
 protected:
  // Fails `key` once and answers the wait that follows.
  long long FailAndWait(const std::string& key) {
    limit_.Fail(key, now_);
    return limit_.Wait(key, now_).count();
  }

  FailureLimit::Clock::time_point now_{std::chrono::hours(1000)};
  FailureLimit limit_{kPolicy};
};

TEST_F(FailureLimitTest, WaitsDoubleAfterTheFreeFailuresUpToTheLongest) {
  std::vector<long long> waits;
  for (int failure = 1; failure <= 8; ++failure) waits.push_back(FailAndWait("a"));
  EXPECT_EQ(waits, (std::vector<long long>{0, 0, 0, 1, 2, 4, 8, 10}));
  EXPECT_EQ(limit_.Wait("b", now_).count(), 0) << "keys are counted apart";
  EXPECT_FALSE(limit_.Failing("b", now_));
  EXPECT_TRUE(limit_.Failing("a", now_));
}

TEST_F(FailureLimitTest, AWaitRunsFromItsFailureInWholeSecondsRoundedUp) {
  // The fifth failure sets a wait of 2 seconds. After 0.5 s the 1.5 left round up to 2, after 1.1
  // s the 0.9 left round up to 1, and after 2.0 s nothing is left.
  for (int failure = 1; failure <= 5; ++failure) limit_.Fail("a", now_);
  now_ += std::chrono::milliseconds(500);
  EXPECT_EQ(limit_.Wait("a", now_).count(), 2);
  now_ += std::chrono::milliseconds(600);
  EXPECT_EQ(limit_.Wait("a", now_).count(), 1);
  now_ += std::chrono::milliseconds(900);
  EXPECT_EQ(limit_.Wait("a", now_).count(), 0);
}

TEST_F(FailureLimitTest, OneFailureIsForgivenEachPeriod) {
  for (int failure = 1; failure <= 5; ++failure) limit_.Fail("a", now_);
  now_ += minutes(2) + seconds(59);  // two forgiven: the next is the fourth
  EXPECT_EQ(FailAndWait("a"), 1);
  // Four failures are held by now, and four minutes forgive them all, so the next one is a free
  // first failure again.
  now_ += minutes(4);
  EXPECT_FALSE(limit_.Failing("a", now_));
  EXPECT_EQ(FailAndWait("a"), 0);
}

TEST_F(FailureLimitTest, ClearForgetsTheKey) {
  for (int failure = 1; failure <= 5; ++failure) limit_.Fail("a", now_);
  limit_.Clear("a");
  EXPECT_FALSE(limit_.Failing("a", now_));
  EXPECT_EQ(limit_.Wait("a", now_).count(), 0);
}

TEST_F(FailureLimitTest, ManyKeysCannotFillTheMemory) {
  FailureLimit small(kPolicy, 100);
  for (int key = 0; key < 10000; ++key) {
    // The whole loop spans 10 seconds, less than the minute that forgives a failure, so room has
    // to be made by dropping keys that are still failing.
    now_ += std::chrono::milliseconds(1);
    small.Fail("k" + std::to_string(key), now_);
    ASSERT_LE(small.Keys(), 100u) << key;
  }
  EXPECT_TRUE(small.Failing("k9999", now_)) << "the keys that failed last are remembered";
}

TEST_F(FailureLimitTest, KeysWithNothingLeftToRememberMakeRoomFirst) {
  FailureLimit small(kPolicy, 100);
  // With the 99 keys of the next line this fills the limit of 100 exactly.
  for (int failure = 1; failure <= 6; ++failure) small.Fail("guesser", now_);
  for (int key = 0; key < 99; ++key) small.Fail("once" + std::to_string(key), now_);
  now_ += minutes(2);  // the single failures are forgiven, two of the guesser's six
  for (int key = 0; key < 10; ++key) small.Fail("new" + std::to_string(key), now_);
  EXPECT_TRUE(small.Failing("guesser", now_));
  // The guesser and the ten new keys: all 99 forgiven ones are gone.
  EXPECT_EQ(small.Keys(), 11u);
}

}  // namespace
}  // namespace ortan
