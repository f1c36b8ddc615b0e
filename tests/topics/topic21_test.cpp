#include <gtest/gtest.h>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

TEST(Topic21, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_20_21_25_26_27_28.py (64-bit mantissa arithmetic in
  // mpmath). In (2, 6), (6, 26) and (8, 28) answer 1 is a half-integer in exact arithmetic;
  // (1, 1) takes the factor -5 and (12, 39) the factor 12 for odd n.
  const ReferenceCase cases[] = {
      {2, 6, {-1688, 631, 298, 273, 244, 207}}, {6, 26, {-1622, 486, 418, 205, 89, 95}},
      {8, 28, {-1628, 476, 469, 206, 85, 76}},  {1, 1, {-184, 554, 257, 234, 659, 645}},
      {12, 39, {80, -384, 426, 124, 27, 30}},
  };
  ExpectReferenceAnswers(21, cases);
}

TEST(Topic21, EvenListNumbersTakeTheFactorMinusFiveAndOddOnesBoth) {
  int odd_positive = 0;
  int odd_negative = 0;
  ForEachSolvedVariant(21, [&](int, int n, const TAnswers& answers) {
    ExpectWholeNumbers(answers);
    ASSERT_NE(answers[0], 0);
    if (n % 2 == 0) {
      EXPECT_LT(answers[0], 0);
    } else {
      ++(answers[0] > 0 ? odd_positive : odd_negative);
    }
  });
  EXPECT_GT(odd_positive, 0);
  EXPECT_GT(odd_negative, 0);
}

}  // namespace
}  // namespace ortan
