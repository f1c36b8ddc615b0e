#include <gtest/gtest.h>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

TEST(Topic22, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_22_29.py (64-bit mantissa arithmetic in mpmath). In
  // (4, 20) answer 3 and in (6, 22) and (8, 29) answer 1 is a half-integer in exact arithmetic,
  // so only the written order of operations gives these values. (12, 10) runs the first step
  // with b3 = 1, (3, 13) the third, (5, 18) the second, and (9, 40) and (2, 36) the first and
  // third for list numbers past 31.
  const ReferenceCase cases[] = {
      {4, 20, {5400, 385, 813, 5177, 5250, -47}}, {6, 22, {2362, 358, 815, 5567, 4980, -31}},
      {8, 29, {188, 579, 852, 7509, 5909, -15}},  {12, 10, {1909, 276, 1266, 6758, 4555, 98}},
      {3, 13, {207, 511, 1258, 4429, 4945, 208}}, {5, 18, {2280, 382, 803, 5555, 5354, -41}},
      {9, 40, {539, 201, 1242, 2867, 3584, 125}}, {2, 36, {409, 177, 1795, 1417, 2526, 534}},
  };
  ExpectReferenceAnswers(22, cases);
}

TEST(Topic22, AnswerSixIsNegativeExactlyForTheStepsWithBitFourSet) {
  // b4 = 1 (the second and fourth steps) only for list numbers 16..31; 32..40 start over at
  // k = 1. Answers 1 to 5 are positive throughout, and every answer is rounded.
  ForEachSolvedVariant(22, [](int, int n, const TAnswers& answers) {
    ExpectWholeNumbers(answers);
    for (int k = 0; k < 5; ++k) EXPECT_GT(answers[k], 0) << "answer " << k + 1;
    if (n >= 16 && n <= 31) {
      EXPECT_LT(answers[5], 0);
    } else {
      EXPECT_GT(answers[5], 0);
    }
  });
}

}  // namespace
}  // namespace ortan
