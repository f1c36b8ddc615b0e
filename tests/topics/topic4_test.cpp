#include <gtest/gtest.h>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

TEST(Topic4, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_2_3_4_5.py (64-bit mantissa arithmetic in mpmath, the
  // named intermediates rounded to doubles). (5, 12) has b0 = b1 = 0, (2, 32) has k = 1 and
  // φ = 0, (11, 31) has all five bits set; (8, 10) is an even n and (4, 13) an odd n with N ≠ 0.
  const ReferenceCase cases[] = {
      {5, 12, {1234, 920, 162, 0, 546, 490}},    {2, 32, {737, 480, 271, 242, 1058, 339}},
      {11, 31, {1536, 490, 130, 12, 1036, 186}}, {8, 10, {1341, 700, 149, 2, 720, 419}},
      {4, 13, {1172, 930, 171, 6, 540, 518}},
  };
  ExpectReferenceAnswers(4, cases);
}

TEST(Topic4, AnswerFourIsExactlyZeroWhenTheLowSwitchBitsAreClear) {
  for (int g = 1; g <= 12; ++g) {
    for (const int n : {4, 8, 12, 16, 20, 24, 28, 35, 39}) {
      EXPECT_EQ(Solve(4, g, n)[3], 0.0L) << g << "/" << n;
    }
  }
}

TEST(Topic4, AnswerTwoMovesByTenPerListNumberWithTheParityOfGroupPlusList) {
  ForEachSolvedVariant(4, [](int g, int n, const TAnswers& answers) {
    const int expected = (g + n) % 2 == 0 ? 800 - 10 * n : 800 + 10 * n;
    EXPECT_EQ(answers[1], expected);
  });
}

}  // namespace
}  // namespace ortan
