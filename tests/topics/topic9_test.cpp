#include <gtest/gtest.h>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

// Printed by tests/topics/reference/topics_6_8_9_11.py. Every answer is rounded to a whole
// number, so the values must match exactly.
TEST(Topic9, MatchesIndependentlyComputedAnswers) {
  const ReferenceCase cases[] = {
      // Odd n with both parities of g + n.
      {1, 1, {1400, 420, 131, 133, 725, 115}},
      {2, 1, {1368, 291, 133, 151, 730, 115}},
      // Answer 2 negative.
      {6, 24, {1788, -5873, 178, 336, 2701, 110}},
      {11, 37, {142, 2631, 142, 638, 378, 189}},
      // Answer 2 differs here if the exact pi is taken for 3.1415.
      {12, 40, {1478, 6395, 222, 236, 13530, 90}},
  };
  ExpectReferenceAnswers(9, cases);
}

TEST(Topic9, EveryVariantGivesWholeNumbersWithoutFault) {
  bool some_answer2_not_positive = false;
  ForEachSolvedVariant(9, [&](int, int, const TAnswers& answers) {
    ExpectWholeNumbers(answers);
    // Every answer but answer 2, whose cosine changes sign, is positive.
    for (const int k : {1, 3, 4, 5, 6}) EXPECT_GT(answers[k - 1], 0) << "answer " << k;
    some_answer2_not_positive |= answers[1] <= 0;
  });
  EXPECT_TRUE(some_answer2_not_positive);
}

}  // namespace
}  // namespace ortan
