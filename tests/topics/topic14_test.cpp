#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "numeric/fp_guard.h"
#include "topics/topic_test_support.h"

namespace ortan {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

TEST(Topic14, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_12_13_14_18_19.py (64-bit mantissa arithmetic in mpmath).
  const ReferenceCase cases[] = {
      {1, 1, {101, 508, 86, 75, 35, 105}},
      {1, 2, {29, 2060, 90, 33, 84, 156}},
      // Answer 4 is 52.5 in exact arithmetic; the extended evaluation gives 53.
      {10, 4, {136, 21200, 151, 53, 101, 172}},
      // g + n = 40 with even n: Y is exactly 1, so x2 = 1 and D(x2) = 0. With a 53-bit
      // mantissa Y lands below 1 and the square root faults.
      {12, 28, {231, 34080, 195, 132, 133, 139}},
      {2, 38, {82, 6280, 145, 330, 126, 67}},
      {7, 39, {19239, 172, 76, 2, 29, 104}},
  };
  ExpectReferenceAnswers(14, cases);
}

// The 42 variants whose x2 falls below 1: for each even list number from 30 up, the smallest
// group number that faults (every larger one faults too).
bool FaultsOnNegativeRadicand(int g, int n) {
  const struct {
    int n, firstG;
  } faulting[] = {{30, 11}, {32, 9}, {34, 7}, {36, 5}, {38, 3}, {40, 1}};
  for (const auto& f : faulting) {
    if (f.n == n) return g >= f.firstG;
  }
  return false;
}

TEST(Topic14, FaultsWithTheInvalidOperationExactlyOnTheListedVariants) {
  int faults = 0;
  ForEachVariant([&](int g, int n) {
    const auto solve = [&] { Solve(14, g, n); };
    if (FaultsOnNegativeRadicand(g, n)) {
      ++faults;
      EXPECT_THAT(solve, ThrowsMessage<FloatingPointError>(StrEq(kInvalidOperationMessage)));
    } else {
      EXPECT_NO_THROW(solve());
    }
  });
  EXPECT_EQ(faults, 42);
}

}  // namespace
}  // namespace ortan
