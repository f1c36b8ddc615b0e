#include <gtest/gtest.h>

#include <cmath>

#include "topics/dispatch.h"

namespace ortan {
namespace {

TAnswers Solve21(int g, int n) {
  return SolveGuarded(FindSolver(21), g, n);
}

TEST(Topic21, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_20_21_25_26_27_28.py (64-bit mantissa arithmetic in
  // mpmath). In (2, 6), (6, 26) and (8, 28) answer 1 is a half-integer in exact arithmetic;
  // (1, 1) takes the factor -5 and (12, 39) the factor 12 for odd n.
  const struct {
    int g, n;
    TAnswers expected;
  } cases[] = {
      {2, 6, {-1688, 631, 298, 273, 244, 207}}, {6, 26, {-1622, 486, 418, 205, 89, 95}},
      {8, 28, {-1628, 476, 469, 206, 85, 76}},  {1, 1, {-184, 554, 257, 234, 659, 645}},
      {12, 39, {80, -384, 426, 124, 27, 30}},
  };
  for (const auto& c : cases) EXPECT_EQ(Solve21(c.g, c.n), c.expected) << c.g << "/" << c.n;
}

TEST(Topic21, EvenListNumbersTakeTheFactorMinusFiveAndOddOnesBoth) {
  int odd_positive = 0;
  int odd_negative = 0;
  for (int g = 1; g <= 12; ++g) {
    for (int n = 1; n <= 40; ++n) {
      const TAnswers answers = Solve21(g, n);
      for (const Extended a : answers) EXPECT_EQ(a, std::nearbyint(a)) << g << "/" << n;
      ASSERT_NE(answers[0], 0) << g << "/" << n;
      if (n % 2 == 0) {
        EXPECT_LT(answers[0], 0) << g << "/" << n;
      } else {
        ++(answers[0] > 0 ? odd_positive : odd_negative);
      }
    }
  }
  EXPECT_GT(odd_positive, 0);
  EXPECT_GT(odd_negative, 0);
}

}  // namespace
}  // namespace ortan
