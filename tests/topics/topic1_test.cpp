#include <gtest/gtest.h>

#include <cmath>

#include "topics/dispatch.h"

namespace ortan {
namespace {

TEST(Topic1, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topic1.py (64-bit mantissa arithmetic in mpmath).
  const struct {
    int g, n;
    TAnswers expected;
  } cases[] = {
      {1, 1, {649, 7, 761, 397, 499, 42}},     {1, 2, {65, 15, 497, 375, 430, 64}},
      {7, 13, {235, 73, 192, 478, 178, 207}},  {12, 40, {490, 160, 205, 718, 164, 1571}},
      {5, 32, {119, 168, 86, 191, 137, 788}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SolveGuarded(FindSolver(1), c.g, c.n), c.expected) << c.g << "/" << c.n;
  }
}

TEST(Topic1, EveryVariantGivesWholeNumbersWithoutFault) {
  for (int g = 1; g <= 12; ++g) {
    for (int n = 1; n <= 40; ++n) {
      const TAnswers answers = SolveGuarded(FindSolver(1), g, n);
      for (const Extended a : answers) EXPECT_EQ(a, std::nearbyint(a)) << g << "/" << n;
    }
  }
}

}  // namespace
}  // namespace ortan
