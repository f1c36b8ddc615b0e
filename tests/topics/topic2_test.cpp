#include <gtest/gtest.h>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

TEST(Topic2, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_2_3_4_5.py (64-bit mantissa arithmetic in mpmath).
  // (3, 3) has g = n and takes the first formula of answer 1, (4, 3) has g = n + 1 and takes the
  // second; odd and even n and both parities of g + n occur.
  const ReferenceCase cases[] = {
      {3, 3, {343, 135, 3798, 3260, 2272, 2568}}, {4, 3, {75, 198, 3140, 2649, 1764, 2279}},
      {7, 20, {129, 4500, 508, 3650, 305, 7905}}, {10, 25, {88, 5015, 137, 4321, 125, 5434}},
      {12, 40, {104, 7090, 69, 6912, 2, 124}},
  };
  ExpectReferenceAnswers(2, cases);
}

TEST(Topic2, EveryVariantGivesWholeNumbersWithoutFault) {
  ForEachSolvedVariant(2, [](int, int, const TAnswers& answers) { ExpectWholeNumbers(answers); });
}

}  // namespace
}  // namespace ortan
