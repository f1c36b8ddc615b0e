#include <gtest/gtest.h>

#include <cmath>

#include "topics/dispatch.h"
#include "topics/solvers.h"

namespace ortan {
namespace {

TAnswers Solve(int g, int n) {
  return SolveGuarded(FindSolver(6), g, n);
}

TEST(Topic6Solver, IsRegistered) {
  EXPECT_EQ(FindSolver(6), &SolveTopic6);
}

struct ReferenceCase {
  int g;
  int n;
  TAnswers answers;
};

// Printed by tests/topics/reference/topics_6_8_9_11.py. Every answer is rounded to a whole
// number, so the values must match exactly.
TEST(Topic6Solver, MatchesReferenceValues) {
  const ReferenceCase cases[] = {
      // Odd n and even n, both parities of g + n.
      {1, 1, {786, 455, 220, 685, 15, 96}},
      {3, 2, {779, 478, 208, 1931, 23, 89}},
      {7, 20, {720, 592, 90, 1965, 96, 84}},
      // Answers 3 and 5 negative.
      {12, 40, {292, 693, -395, 16200, -54, 65}},
      // Answers 3 and 4 negative.
      {12, 39, {100, 167, -231, -9560, 171, 80}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Solve(c.g, c.n), c.answers) << "g = " << c.g << ", n = " << c.n;
  }
}

TEST(Topic6Solver, EveryVariantGivesWholeNumbersWithoutFault) {
  bool some_answer5_negative = false;
  bool some_answer5_positive = false;
  for (int g = 1; g <= 12; ++g) {
    for (int n = 1; n <= 40; ++n) {
      TAnswers answers{};
      ASSERT_NO_THROW(answers = Solve(g, n)) << "g = " << g << ", n = " << n;
      for (const Extended answer : answers) {
        EXPECT_EQ(answer, std::nearbyint(answer)) << "g = " << g << ", n = " << n;
      }
      // Answers 1, 2 and 6 are magnitudes or products of positive quantities.
      EXPECT_GT(answers[0], 0) << "g = " << g << ", n = " << n;
      EXPECT_GT(answers[1], 0) << "g = " << g << ", n = " << n;
      EXPECT_GT(answers[5], 0) << "g = " << g << ", n = " << n;
      // Answer 5's angle difference is not brought into any range.
      some_answer5_negative |= answers[4] < 0;
      some_answer5_positive |= answers[4] > 0;
    }
  }
  EXPECT_TRUE(some_answer5_negative);
  EXPECT_TRUE(some_answer5_positive);
}

}  // namespace
}  // namespace ortan
