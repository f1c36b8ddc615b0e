#include <gtest/gtest.h>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

TEST(Topic13, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_12_13_14_18_19.py (64-bit mantissa arithmetic in mpmath).
  // The first three variants have a half-integer answer 1 and the next two a half-integer
  // answer 2 in exact arithmetic, so the extended evaluation decides the rounding: with a
  // 53-bit mantissa answer 1 of (4, 25), (5, 20), (12, 25) and answer 2 of (12, 1) come out one
  // unit away.
  const ReferenceCase cases[] = {
      {4, 25, {107, 1278, 714, 632, 1181, 156}},
      {5, 20, {437, 1873, 854, 414, 3689, 25}},
      {12, 25, {107, 8475, 681, 685, 1741, 9996}},
      {12, 1, {275, 3187, 861, 402, 1424, 9512}},
      {12, 33, {94, 9062, 657, 723, 1791, 9322}},
      // The smallest M: 600 − 480 = 120.
      {12, 40, {1467, 9436, 908, 319, 7394, 319}},
  };
  ExpectReferenceAnswers(13, cases);
}

TEST(Topic13, EveryVariantCompletesWithPositiveAnswers) {
  ForEachSolvedVariant(13, [](int, int, const TAnswers& answers) {
    for (std::size_t i = 0; i < answers.size(); ++i) EXPECT_GT(answers[i], 0) << "answer " << i + 1;
  });
}

}  // namespace
}  // namespace ortan
