#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "topics/dispatch.h"
#include "topics/solvers.h"

namespace ortan {
namespace {

TAnswers Solve(int g, int n) {
  return SolveGuarded(FindSolver(11), g, n);
}

TEST(Topic11Solver, IsRegistered) {
  EXPECT_EQ(FindSolver(11), &SolveTopic11);
}

struct ReferenceCase {
  int g;
  int n;
  TAnswers answers;
};

// Printed by tests/topics/reference/topics_6_8_9_11.py. Every answer is rounded to a whole
// number, so the values must match exactly.
TEST(Topic11Solver, MatchesReferenceValuesOfEachCase) {
  const ReferenceCase cases[] = {
      // n = 31 (k = 31: b1 = 1, b2 = 1) and n = 32 (k = 1: b1 = 0, b3 = 0) differ in case.
      {1, 31, {981, 110, 931, 90, 1767, 9400}},
      {1, 32, {994, 60, 924, 85, 1719, 9700}},
      // b1 = 0, b3 = 1.
      {5, 8, {990, -82, 532, 1664, 1928, 596}},
      // b1 = 1, b2 = 0; answer 3 negative.
      {9, 33, {812, -357, -67, 353, 816, 1022}},
      // b1 = 1, b2 = 1.
      {12, 38, {701, 455, 917, 328, 649, 1279}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Solve(c.g, c.n), c.answers) << "g = " << c.g << ", n = " << c.n;
  }
}

// Answer 2 multiplies by -180 or -1800 in the cases b1 = 0, b3 = 1 and b1 = 1, b2 = 0, and is
// positive in the other two; the case depends on n alone.
TEST(Topic11Solver, SignOfAnswer2FollowsTheCaseOfN) {
  const int negative_cases[] = {8, 9, 12, 13, 24, 25, 28, 29, 39, 40,   // b1 = 0, b3 = 1
                                2, 3, 10, 11, 18, 19, 26, 27, 33, 34};  // b1 = 1, b2 = 0
  for (int n = 1; n <= 40; ++n) {
    const bool negative = std::find(std::begin(negative_cases), std::end(negative_cases), n) !=
                          std::end(negative_cases);
    for (int g = 1; g <= 12; ++g) {
      const Extended answer2 = Solve(g, n)[1];
      if (negative) {
        EXPECT_LT(answer2, 0) << "g = " << g << ", n = " << n;
      } else {
        EXPECT_GT(answer2, 0) << "g = " << g << ", n = " << n;
      }
    }
  }
}

TEST(Topic11Solver, EveryVariantGivesWholeNumbersWithoutFault) {
  bool some_answer3_not_positive = false;
  for (int g = 1; g <= 12; ++g) {
    for (int n = 1; n <= 40; ++n) {
      TAnswers answers{};
      ASSERT_NO_THROW(answers = Solve(g, n)) << "g = " << g << ", n = " << n;
      for (const Extended answer : answers) {
        EXPECT_EQ(answer, std::nearbyint(answer)) << "g = " << g << ", n = " << n;
      }
      for (const int k : {1, 4, 5, 6}) {
        EXPECT_GT(answers[k - 1], 0) << "answer " << k << ", g = " << g << ", n = " << n;
      }
      some_answer3_not_positive |= answers[2] <= 0;
    }
  }
  EXPECT_TRUE(some_answer3_not_positive);
}

}  // namespace
}  // namespace ortan
