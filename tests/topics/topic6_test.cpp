#include <gtest/gtest.h>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

// Printed by tests/topics/reference/topics_6_8_9_11.py. Every answer is rounded to a whole
// number, so the values must match exactly.
TEST(Topic6, MatchesIndependentlyComputedAnswers) {
  const ReferenceCase cases[] = {
      // Odd n and even n, both parities of g + n.
      {1, 1, {786, 455, 220, 685, 15, 96}},
      {3, 2, {779, 478, 208, 1931, 23, 89}},
      {7, 20, {720, 592, 90, 1965, 96, 84}},
      // Answers 3 and 5 negative.
      {12, 40, {292, 693, -395, 16200, -54, 65}},
      // Answers 3 and 4 negative.
      {12, 39, {100, 167, -231, -9560, 171, 80}},
  };
  ExpectReferenceAnswers(6, cases);
}

TEST(Topic6, EveryVariantGivesWholeNumbersWithoutFault) {
  bool some_answer5_negative = false;
  bool some_answer5_positive = false;
  ForEachSolvedVariant(6, [&](int, int, const TAnswers& answers) {
    ExpectWholeNumbers(answers);
    // Answers 1, 2 and 6 are magnitudes or products of positive quantities.
    EXPECT_GT(answers[0], 0);
    EXPECT_GT(answers[1], 0);
    EXPECT_GT(answers[5], 0);
    // Answer 5's angle difference is not brought into any range.
    some_answer5_negative |= answers[4] < 0;
    some_answer5_positive |= answers[4] > 0;
  });
  EXPECT_TRUE(some_answer5_negative);
  EXPECT_TRUE(some_answer5_positive);
}

}  // namespace
}  // namespace ortan
