#include <gtest/gtest.h>

#include <cmath>

#include "topics/dispatch.h"
#include "topics/solvers.h"

namespace ortan {
namespace {

TAnswers Solve(int g, int n) {
  return SolveGuarded(FindSolver(8), g, n);
}

TEST(Topic8Solver, IsRegistered) {
  EXPECT_EQ(FindSolver(8), &SolveTopic8);
}

struct ReferenceCase {
  int g;
  int n;
  TAnswers answers;
};

// Printed by tests/topics/reference/topics_6_8_9_11.py. Every answer is rounded to a whole
// number, so the values must match exactly.
TEST(Topic8Solver, MatchesReferenceValuesOfEachCase) {
  const ReferenceCase cases[] = {
      // Answers 1 and 2 on both sides of the n <= 13 / n >= 14 switch, for even and odd n.
      {3, 12, {526, 18, 55, 3284, 549, 123}},
      {4, 14, {49, 414, 44, 1516, 565, 174}},
      {5, 13, {2515, 527, 8, 2077, 380, 180}},
      {12, 15, {141, 108, 24, 1083, 398, 104}},
      // The sine of answer 4 of n·g = 480 radians.
      {12, 40, {13, 278, 23, 963, 951, 212}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Solve(c.g, c.n), c.answers) << "g = " << c.g << ", n = " << c.n;
  }
}

TEST(Topic8Solver, EveryVariantGivesWholeNumbersWithoutFault) {
  bool some_answer3_not_positive = false;
  for (int g = 1; g <= 12; ++g) {
    for (int n = 1; n <= 40; ++n) {
      TAnswers answers{};
      ASSERT_NO_THROW(answers = Solve(g, n)) << "g = " << g << ", n = " << n;
      for (const Extended answer : answers) {
        EXPECT_EQ(answer, std::nearbyint(answer)) << "g = " << g << ", n = " << n;
      }
      // Every answer but answer 3 is positive.
      for (const int k : {1, 2, 4, 5, 6}) {
        EXPECT_GT(answers[k - 1], 0) << "answer " << k << ", g = " << g << ", n = " << n;
      }
      some_answer3_not_positive |= answers[2] <= 0;
    }
  }
  EXPECT_TRUE(some_answer3_not_positive);
}

}  // namespace
}  // namespace ortan
