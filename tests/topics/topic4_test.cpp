#include <gtest/gtest.h>

#include "topics/dispatch.h"

namespace ortan {
namespace {

TAnswers Solve4(int g, int n) {
  return SolveGuarded(FindSolver(4), g, n);
}

TEST(Topic4, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_2_3_4_5.py (64-bit mantissa arithmetic in mpmath, the
  // named intermediates rounded to doubles). (5, 12) has b0 = b1 = 0, (2, 32) has k = 1 and
  // φ = 0, (11, 31) has all five bits set; (8, 10) is an even n and (4, 13) an odd n with N ≠ 0.
  const struct {
    int g, n;
    TAnswers expected;
  } cases[] = {
      {5, 12, {1234, 920, 162, 0, 546, 490}},    {2, 32, {737, 480, 271, 242, 1058, 339}},
      {11, 31, {1536, 490, 130, 12, 1036, 186}}, {8, 10, {1341, 700, 149, 2, 720, 419}},
      {4, 13, {1172, 930, 171, 6, 540, 518}},
  };
  for (const auto& c : cases) EXPECT_EQ(Solve4(c.g, c.n), c.expected) << c.g << "/" << c.n;
}

TEST(Topic4, AnswerFourIsExactlyZeroWhenTheLowSwitchBitsAreClear) {
  for (int g = 1; g <= 12; ++g) {
    for (const int n : {4, 8, 12, 16, 20, 24, 28, 35, 39}) {
      EXPECT_EQ(Solve4(g, n)[3], 0.0L) << g << "/" << n;
    }
  }
}

TEST(Topic4, AnswerTwoMovesByTenPerListNumberWithTheParityOfGroupPlusList) {
  for (int g = 1; g <= 12; ++g) {
    for (int n = 1; n <= 40; ++n) {
      const int expected = (g + n) % 2 == 0 ? 800 - 10 * n : 800 + 10 * n;
      EXPECT_EQ(Solve4(g, n)[1], expected) << g << "/" << n;
    }
  }
}

}  // namespace
}  // namespace ortan
