/*
 * Issues check-in tokens straight into a CheckTokens store and looks them up again, to pin down
 * which token goes when a cap is reached: the client's own oldest, the place's oldest, or first of
 * all the expired ones. The time is an argument of each Issue and Find, so the tests age tokens by
 * moving now_ and never sleep.
 */
#include "server/student/check_tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ortan {
namespace {

using Clock = CheckTokens::Clock;

constexpr Identification kPlace{.group = 1, .number = 1, .topic = 7};
constexpr const char* kHome = "198.51.100.7";
constexpr const char* kLab = "10.1.2.3";

class CheckTokensTest : public ::testing::Test {
 protected:
  Clock::time_point now_{std::chrono::hours(1000)};
  CheckTokens tokens_;
};

TEST_F(CheckTokensTest, AFloodOfLabCheckInsVoidsNoOtherClientsToken) {
  const std::string home = tokens_.Issue(kPlace, kHome, now_);
  // Every place and topic of the register, over and over, from one lab PC.
  int issued = 0;
  // One pass covers 12 groups of 40 numbers, 480 places, so the flood goes round the register
  // about 208 times.
  for (int group = 1; issued < 100016; group = group % 12 + 1) {
    for (int number = 1; number <= 40 && issued < 100016; ++number, ++issued) {
      tokens_.Issue({group, number, issued % 30 + 1}, kLab, now_);
    }
  }
  EXPECT_EQ(tokens_.Find(home, now_), kPlace);
  EXPECT_EQ(tokens_.Size(), CheckTokens::kPerClient + 1);
}

TEST_F(CheckTokensTest, AClientAtItsCapLosesItsOwnOldestToken) {
  const std::string other = tokens_.Issue({2, 1, 1}, kHome, now_);
  std::vector<std::string> mine;
  for (std::size_t i = 0; i < CheckTokens::kPerClient; ++i) {
    now_ += std::chrono::milliseconds(1);
    // Spreads the tokens over places and topics so that the client's cap is met before a place's:
    // i = 275 gives group 2, number 2, topic 6. The millisecond between issues gives each token an
    // age of its own.
    mine.push_back(tokens_.Issue({static_cast<int>(i / 240 % 12 + 1),
                                  static_cast<int>(i / 30 % 8 + 1), static_cast<int>(i % 30 + 1)},
                                 kLab, now_));
  }
  EXPECT_TRUE(tokens_.Find(mine.front(), now_)) << "at the cap, not past it";
  tokens_.Issue({3, 1, 1}, kLab, now_);
  EXPECT_FALSE(tokens_.Find(mine[0], now_)) << "the oldest of the client";
  EXPECT_TRUE(tokens_.Find(mine[1], now_));
  EXPECT_TRUE(tokens_.Find(mine.back(), now_));
  EXPECT_TRUE(tokens_.Find(other, now_)) << "another client's older token stays";
}

TEST_F(CheckTokensTest, APlaceAtItsCapLosesTheSameClientsOldestThere) {
  const std::string home = tokens_.Issue(kPlace, kHome, now_);
  std::vector<std::string> lab;
  for (std::size_t i = 0; i < CheckTokens::kPerPlace + 5; ++i) {
    lab.push_back(tokens_.Issue(kPlace, kLab, now_ += std::chrono::seconds(1)));
  }
  EXPECT_TRUE(tokens_.Find(home, now_));
  for (std::size_t i = 0; i < lab.size(); ++i) {
    // With the home token, kPerPlace + 6 were issued here, so six had to go. All six are the
    // lab's, 0 to 5, although the home token is older than any of them.
    EXPECT_EQ(tokens_.Find(lab[i], now_).has_value(), i >= 6) << i;
  }
}

TEST_F(CheckTokensTest, APlaceFullOfOtherClientsTokensLosesItsOldest) {
  std::vector<std::string> others;
  // Each token has a different client, so the newcomer has none of its own here to give up and the
  // place's oldest goes instead.
  for (std::size_t i = 0; i < CheckTokens::kPerPlace; ++i) {
    others.push_back(
        tokens_.Issue(kPlace, "10.1.2." + std::to_string(i + 10), now_ += std::chrono::seconds(1)));
  }
  const std::string home = tokens_.Issue(kPlace, kHome, now_);
  EXPECT_TRUE(tokens_.Find(home, now_));
  EXPECT_FALSE(tokens_.Find(others.front(), now_));
  EXPECT_TRUE(tokens_.Find(others[1], now_));
}

TEST_F(CheckTokensTest, ATokenLivesTwoHoursForItsPlaceAndTopic) {
  const std::string token = tokens_.Issue(kPlace, kHome, now_);
  EXPECT_EQ(tokens_.Find(token, now_ + CheckTokens::kLifetime - std::chrono::seconds(1)), kPlace);
  // The end of the lifetime is exclusive: a second earlier the token is found, at exactly
  // kLifetime it is not.
  EXPECT_FALSE(tokens_.Find(token, now_ + CheckTokens::kLifetime));
  EXPECT_EQ(tokens_.Size(), 0u) << "an expired token is forgotten";
  EXPECT_FALSE(tokens_.Find(std::string(43, 'A'), now_));
}

TEST_F(CheckTokensTest, ExpiredTokensMakeRoomBeforeAnyLiveOneGoes) {
  std::vector<std::string> old;
  for (std::size_t i = 0; i < CheckTokens::kPerPlace; ++i) {
    old.push_back(tokens_.Issue(kPlace, kLab, now_));
  }
  now_ += CheckTokens::kLifetime;
  const std::string fresh = tokens_.Issue(kPlace, kHome, now_);
  // No Find ran since the clock moved, so Issue itself must have dropped the expired tokens.
  EXPECT_EQ(tokens_.Size(), 1u);
  EXPECT_TRUE(tokens_.Find(fresh, now_));
}

}  // namespace
}  // namespace ortan
