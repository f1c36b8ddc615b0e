#include <gtest/gtest.h>

#include <cmath>

#include "topics/dispatch.h"
#include "topics/solvers.h"

namespace ortan {
namespace {

TAnswers Solve(int g, int n) {
  return SolveGuarded(FindSolver(7), g, n);
}

TEST(Topic7Solver, IsRegistered) {
  EXPECT_EQ(FindSolver(7), &SolveTopic7);
}

struct ReferenceCase {
  int g;
  int n;
  TAnswers answers;
};

// Printed by tests/topics/reference/topics_7_10_23.py. Every answer is rounded; the script finds
// none of these within a few last places of a rounding tie, so the values must match exactly.
TEST(Topic7Solver, MatchesReferenceValuesOfEachCase) {
  const ReferenceCase cases[] = {
      // n = 31: k = 31, every switch bit set; odd g and odd n.
      {1, 31, {-476, 2849, 839, 1080, 2589, 654}},
      // n = 32: k = 1, only b0 set; even g and even n.
      {2, 32, {-727, 2765, 806, 268, 3159, 634}},
      // n = 16: k = 16, the first list number with b4 = 1 (answer 5 divided by -g).
      {7, 16, {-3237, 1769, 713, 8554, 459, 1335}},
      // k = 5: b0 and b2; even g, odd n.
      {12, 5, {-5610, 353, 723, 4690, 9209, 1514}},
      // n = 38: k = 7, b0 to b2.
      {10, 38, {-1842, 575, 476, 1643, 14110, 512}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Solve(c.g, c.n), c.answers) << "g = " << c.g << ", n = " << c.n;
  }
}

// No variant faults; every answer is a whole number, answer 1 is never positive and answers 4
// and 5 are magnitudes.
TEST(Topic7Solver, EveryVariantGivesWholeAnswersWithTheirSigns) {
  for (int g = 1; g <= 12; ++g) {
    for (int n = 1; n <= 40; ++n) {
      SCOPED_TRACE(testing::Message() << "g = " << g << ", n = " << n);
      TAnswers answers{};
      ASSERT_NO_THROW(answers = Solve(g, n));
      for (const Extended answer : answers) EXPECT_EQ(answer, std::trunc(answer));
      EXPECT_LE(answers[0], 0);
      EXPECT_GE(answers[3], 0);
      EXPECT_GE(answers[4], 0);
    }
  }
}

}  // namespace
}  // namespace ortan
