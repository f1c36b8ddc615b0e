#include <gtest/gtest.h>

#include <cmath>

#include "topics/dispatch.h"

namespace ortan {
namespace {

TAnswers Solve2(int g, int n) {
  return SolveGuarded(FindSolver(2), g, n);
}

TEST(Topic2, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_2_3_4_5.py (64-bit mantissa arithmetic in mpmath).
  // (3, 3) has g = n and takes the first formula of answer 1, (4, 3) has g = n + 1 and takes the
  // second; odd and even n and both parities of g + n occur.
  const struct {
    int g, n;
    TAnswers expected;
  } cases[] = {
      {3, 3, {343, 135, 3798, 3260, 2272, 2568}}, {4, 3, {75, 198, 3140, 2649, 1764, 2279}},
      {7, 20, {129, 4500, 508, 3650, 305, 7905}}, {10, 25, {88, 5015, 137, 4321, 125, 5434}},
      {12, 40, {104, 7090, 69, 6912, 2, 124}},
  };
  for (const auto& c : cases) EXPECT_EQ(Solve2(c.g, c.n), c.expected) << c.g << "/" << c.n;
}

TEST(Topic2, EveryVariantGivesWholeNumbersWithoutFault) {
  for (int g = 1; g <= 12; ++g) {
    for (int n = 1; n <= 40; ++n) {
      const TAnswers answers = Solve2(g, n);
      for (const Extended a : answers) EXPECT_EQ(a, std::nearbyint(a)) << g << "/" << n;
    }
  }
}

}  // namespace
}  // namespace ortan
