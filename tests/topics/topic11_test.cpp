#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

// Printed by tests/topics/reference/topics_6_8_9_11.py. Every answer is rounded to a whole
// number, so the values must match exactly.
TEST(Topic11, MatchesIndependentlyComputedAnswers) {
  const ReferenceCase cases[] = {
      // n = 31 (k = 31: b1 = 1, b2 = 1) and n = 32 (k = 1: b1 = 0, b3 = 0) differ in case.
      {1, 31, {981, 110, 931, 90, 1767, 9400}},
      {1, 32, {994, 60, 924, 85, 1719, 9700}},
      // b1 = 0, b3 = 1.
      {5, 8, {990, -82, 532, 1664, 1928, 596}},
      // b1 = 1, b2 = 0; answer 3 negative.
      {9, 33, {812, -357, -67, 353, 816, 1022}},
      // b1 = 1, b2 = 1.
      {12, 38, {701, 455, 917, 328, 649, 1279}},
  };
  ExpectReferenceAnswers(11, cases);
}

// Answer 2 multiplies by -180 or -1800 in the cases b1 = 0, b3 = 1 and b1 = 1, b2 = 0, and is
// positive in the other two; the case depends on n alone.
TEST(Topic11, SignOfAnswer2FollowsTheCaseOfN) {
  const int negative_cases[] = {8, 9, 12, 13, 24, 25, 28, 29, 39, 40,   // b1 = 0, b3 = 1
                                2, 3, 10, 11, 18, 19, 26, 27, 33, 34};  // b1 = 1, b2 = 0
  ForEachSolvedVariant(11, [&](int, int n, const TAnswers& answers) {
    const bool negative = std::find(std::begin(negative_cases), std::end(negative_cases), n) !=
                          std::end(negative_cases);
    if (negative) {
      EXPECT_LT(answers[1], 0);
    } else {
      EXPECT_GT(answers[1], 0);
    }
  });
}

TEST(Topic11, EveryVariantGivesWholeNumbersWithoutFault) {
  bool some_answer3_not_positive = false;
  ForEachSolvedVariant(11, [&](int, int, const TAnswers& answers) {
    ExpectWholeNumbers(answers);
    for (const int k : {1, 4, 5, 6}) EXPECT_GT(answers[k - 1], 0) << "answer " << k;
    some_answer3_not_positive |= answers[2] <= 0;
  });
  EXPECT_TRUE(some_answer3_not_positive);
}

}  // namespace
}  // namespace ortan
