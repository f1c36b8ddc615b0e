#include <gtest/gtest.h>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

// Printed by tests/topics/reference/topics_6_8_9_11.py. Every answer is rounded to a whole
// number, so the values must match exactly.
TEST(Topic8, MatchesIndependentlyComputedAnswers) {
  const ReferenceCase cases[] = {
      // Answers 1 and 2 on both sides of the n <= 13 / n >= 14 switch, for even and odd n.
      {3, 12, {526, 18, 55, 3284, 549, 123}},
      {4, 14, {49, 414, 44, 1516, 565, 174}},
      {5, 13, {2515, 527, 8, 2077, 380, 180}},
      {12, 15, {141, 108, 24, 1083, 398, 104}},
      // The sine of answer 4 of n·g = 480 radians.
      {12, 40, {13, 278, 23, 963, 951, 212}},
  };
  ExpectReferenceAnswers(8, cases);
}

TEST(Topic8, EveryVariantGivesWholeNumbersWithoutFault) {
  bool some_answer3_not_positive = false;
  ForEachSolvedVariant(8, [&](int, int, const TAnswers& answers) {
    ExpectWholeNumbers(answers);
    // Every answer but answer 3 is positive.
    for (const int k : {1, 2, 4, 5, 6}) EXPECT_GT(answers[k - 1], 0) << "answer " << k;
    some_answer3_not_positive |= answers[2] <= 0;
  });
  EXPECT_TRUE(some_answer3_not_positive);
}

}  // namespace
}  // namespace ortan
