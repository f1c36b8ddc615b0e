#include <gtest/gtest.h>

#include <map>

#include "topics/dispatch.h"

namespace ortan {
namespace {

TEST(Topic18, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_12_13_14_18_19.py (64-bit mantissa arithmetic in mpmath).
  const struct {
    int g, n;
    TAnswers expected;
  } cases[] = {
      {1, 1, {239, 12, 3, 8, 3633, 2245}},
      // n = 16 is the last list number with (B·2)/9.4245 for answer 3, n = 17 the first with
      // (B·8)/Z.
      {5, 16, {716, 104, 137, 692, 214, 112}},
      {5, 17, {741, 108, 83, 752, 330, 204}},
      {12, 40, {1495, 256, 466, 4216, 140, 86}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SolveGuarded(FindSolver(18), c.g, c.n), c.expected) << c.g << "/" << c.n;
  }
}

TEST(Topic18, EveryVariantCompletesWithItsWholeNumberAnswer2) {
  for (int g = 1; g <= 12; ++g) {
    for (int n = 1; n <= 40; ++n) {
      EXPECT_EQ(SolveGuarded(FindSolver(18), g, n)[1], 4 * (2 * g + n)) << g << "/" << n;
    }
  }
}

TEST(Topic18, Answers5And6DependOnTheSumAlone) {
  std::map<int, TAnswers> bySum;
  for (int g = 1; g <= 12; ++g) {
    for (int n = 1; n <= 40; ++n) {
      const TAnswers answers = SolveGuarded(FindSolver(18), g, n);
      const auto [known, inserted] = bySum.try_emplace(g + n, answers);
      if (inserted) continue;
      EXPECT_EQ(answers[4], known->second[4]) << g << "/" << n;
      EXPECT_EQ(answers[5], known->second[5]) << g << "/" << n;
    }
  }
}

}  // namespace
}  // namespace ortan
