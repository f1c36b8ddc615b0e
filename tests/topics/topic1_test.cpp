/*
 * Pins topic 1 to five reference variants, then sweeps the solved variants asking only that their
 * answers be whole numbers; the sweep tests form, not value, so the table alone fixes the actual
 * numbers.
 */
#include <gtest/gtest.h>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

TEST(Topic1, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topic1.py (64-bit mantissa arithmetic in mpmath).
  const ReferenceCase cases[] = {
      {1, 1, {649, 7, 761, 397, 499, 42}},    {1, 2, {65, 15, 497, 375, 430, 64}},
      {7, 13, {235, 73, 192, 478, 178, 207}}, {12, 40, {490, 160, 205, 718, 164, 1571}},
      {5, 32, {119, 168, 86, 191, 137, 788}},
  };
  ExpectReferenceAnswers(1, cases);
}

TEST(Topic1, EveryVariantGivesWholeNumbersWithoutFault) {
  ForEachSolvedVariant(1, [](int, int, const TAnswers& answers) { ExpectWholeNumbers(answers); });
}

}  // namespace
}  // namespace ortan
