#include <gtest/gtest.h>

#include <map>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

TEST(Topic18, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_12_13_14_18_19.py (64-bit mantissa arithmetic in mpmath).
  const ReferenceCase cases[] = {
      {1, 1, {239, 12, 3, 8, 3633, 2245}},
      // n = 16 is the last list number with (B·2)/9.4245 for answer 3, n = 17 the first with
      // (B·8)/Z.
      {5, 16, {716, 104, 137, 692, 214, 112}},
      {5, 17, {741, 108, 83, 752, 330, 204}},
      {12, 40, {1495, 256, 466, 4216, 140, 86}},
  };
  ExpectReferenceAnswers(18, cases);
}

TEST(Topic18, EveryVariantCompletesWithItsWholeNumberAnswer2) {
  ForEachSolvedVariant(
      18, [](int g, int n, const TAnswers& answers) { EXPECT_EQ(answers[1], 4 * (2 * g + n)); });
}

TEST(Topic18, Answers5And6DependOnTheSumAlone) {
  std::map<int, TAnswers> bySum;
  ForEachSolvedVariant(18, [&](int g, int n, const TAnswers& answers) {
    const auto [known, inserted] = bySum.try_emplace(g + n, answers);
    if (inserted) return;
    EXPECT_EQ(answers[4], known->second[4]);
    EXPECT_EQ(answers[5], known->second[5]);
  });
}

}  // namespace
}  // namespace ortan
