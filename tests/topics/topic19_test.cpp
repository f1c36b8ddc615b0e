#include <gtest/gtest.h>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

TEST(Topic19, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_12_13_14_18_19.py (64-bit mantissa arithmetic in mpmath).
  // Answer 1 of the first four is decided by the extended rounding of each step: it comes out
  // one unit away with a 53-bit mantissa for (1, 2) and (3, 7), and with a 300-bit one for
  // (1, 6) and (4, 3).
  const ReferenceCase cases[] = {
      {1, 2, {5104, 548, 410, 21, 95, 2168}},
      {1, 6, {1825, 276, 764, 18, 102, 3525}},
      {4, 3, {2978, 813, 369, 349, 388, 6342}},
      {3, 7, {3737, 355, 15, 236, 312, 6342}},
      // Odd n from 9 up: w < 6283, so the angle starts from 0 instead of 3.1415.
      {6, 9, {5002, 984, 144, 818, 646, 10140}},
      {12, 40, {587, 170, 224, 843, 2849, 20014}},
  };
  ExpectReferenceAnswers(19, cases);
}

TEST(Topic19, EveryVariantCompletesWithAnswer1WithinOneTurn) {
  ForEachSolvedVariant(19, [](int, int, const TAnswers& answers) {
    EXPECT_GE(answers[0], 0);
    EXPECT_LE(answers[0], 6283);
  });
}

}  // namespace
}  // namespace ortan
