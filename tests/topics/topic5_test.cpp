#include <gtest/gtest.h>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

TEST(Topic5, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_2_3_4_5.py (64-bit mantissa arithmetic in mpmath, with
  // the coefficient 0.0628318 formed as the product 6.28318·0.01). X is negative in (12, 40),
  // (3, 32) has k = 1, (6, 2) has k = 2, (12, 7) has g = 12. In (4, 7) and (1, 28) A = 128 makes
  // answer 2 exactly ±1562.5 in exact arithmetic; the last bits of arctan and cos decide the side.
  const ReferenceCase cases[] = {
      {12, 40, {-41, -345, -787, 73, 628, 30}}, {3, 32, {-41, -1020, -1639, 47, 1102, 71}},
      {6, 2, {196, 1786, -1424, 160, 802, 28}}, {12, 7, {115, 1087, -1341, 486, 968, 57}},
      {4, 7, {224, 1563, -1338, 73, 912, 52}},  {1, 28, {-19, -1562, -2164, 29, 1048, 580}},
  };
  ExpectReferenceAnswers(5, cases);
}

TEST(Topic5, AnswerTwoFollowsTheSignOfXAndBothSignsOccur) {
  int positive = 0;
  int negative = 0;
  ForEachSolvedVariant(5, [&](int, int, const TAnswers& answers) {
    // Answer 1 is X·Ra/2 with Ra > 0, so where it is not zero it carries the sign of X.
    if (answers[0] == 0) return;
    EXPECT_EQ(answers[1] > 0, answers[0] > 0);
    (answers[1] > 0 ? positive : negative) += 1;
  });
  EXPECT_GT(positive, 0);
  EXPECT_GT(negative, 0);
}

}  // namespace
}  // namespace ortan
