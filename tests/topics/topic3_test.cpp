#include <gtest/gtest.h>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

TEST(Topic3, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_2_3_4_5.py (64-bit mantissa arithmetic in mpmath).
  // (12, 39) brings answer 2 up by 360, (9, 38) leaves it at exactly -180; (3, 8) has
  // (g + 1)·(n + 2) = 40 and (1, 17) has 38, on the two sides of answer 6's threshold; answer 5
  // of (12, 9) is 103.5 in exact arithmetic and the extended rounding errors put it above.
  const ReferenceCase cases[] = {
      {12, 39, {-579, 150, 9932, 9932, 160, 6409}}, {9, 38, {515, -180, 7258, 7258, 148, 4560}},
      {3, 8, {209, 48, 509, 509, 77, 0}},           {1, 17, {1672, 78, 361, 361, 141, 2029}},
      {12, 9, {-157, -30, 2292, 2292, 104, 309}},
  };
  ExpectReferenceAnswers(3, cases);
}

TEST(Topic3, EveryVariantKeepsItsInvariants) {
  ForEachSolvedVariant(3, [](int g, int n, const TAnswers& answers) {
    EXPECT_GE(answers[1], -180);
    EXPECT_LE(answers[1], 180);
    EXPECT_EQ(answers[2], answers[3]);
    // Past the threshold answer 6 grows with (g + 1)·(n + 2) − 40, below it it is large.
    EXPECT_EQ(answers[5] == 0, (g + 1) * (n + 2) == 40);
  });
}

}  // namespace
}  // namespace ortan
