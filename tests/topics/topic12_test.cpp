#include <gtest/gtest.h>

#include <map>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

TEST(Topic12, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_12_13_14_18_19.py (64-bit mantissa arithmetic in mpmath).
  const ReferenceCase cases[] = {
      // Answer 4 is 99800/1002 = 99.6, rounded up rather than truncated.
      {1, 1, {1021, 3624, 1221, 100, 5040, 6209}},
      {1, 2, {892, 3601, 1281, 101, 5070, 6169}},
      {7, 13, {166, 2034, 5596, 69, 4149, 4422}},
      {12, 39, {73, 834, 11219, 3, 417, 3288}},
      // The smallest R and E4: 1500 − 3·480 = 60 and 500 − 480 = 20.
      {12, 40, {24767, 5627, 11246, 4900, 9802, 3277}},
  };
  ExpectReferenceAnswers(12, cases);
}

TEST(Topic12, EveryVariantCompletesAndAnswer6DependsOnTheProductAlone) {
  std::map<int, Extended> answer6ByProduct;
  ForEachSolvedVariant(12, [&](int g, int n, const TAnswers& answers) {
    const auto [known, inserted] = answer6ByProduct.try_emplace(g * n, answers[5]);
    if (inserted) return;
    EXPECT_EQ(answers[5], known->second);
  });
}

}  // namespace
}  // namespace ortan
