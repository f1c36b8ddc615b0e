#include <gtest/gtest.h>

#include <array>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

// Printed by tests/topics/reference/topics_7_10_23.py. The topic uses only + - * /, which are
// correctly rounded in both, so the rounded answers must match exactly.
TEST(Topic10, MatchesIndependentlyComputedAnswers) {
  const ReferenceCase cases[] = {
      // Odd n: A1 holds the real half n/2 = 0.5.
      {1, 1, {357, 312, 750, 718, 874, 437}},
      {3, 17, {195, 1364, 250, 946, 1143, 716}},
      // 1000·x2 lies one unit in the last place beyond -171.5.
      {5, 6, {293, 172, 256, 221, 79, 667}},
      {8, 24, {158, 628, 37, 1339, 2415, 451}},
      {12, 40, {116, 125, 41, 23106, 2692, 297}},
  };
  ExpectReferenceAnswers(10, cases);
}

struct BoundaryCase {
  int n;
  std::array<Extended, 3> answers3to5;
};

void ExpectAnswers3To5(int g, const BoundaryCase& c) {
  const TAnswers answers = Solve(10, g, c.n);
  EXPECT_EQ((std::array{answers[2], answers[3], answers[4]}), c.answers3to5)
      << "g = " << g << ", n = " << c.n;
}

// Both sides of every boundary of the tables of answers 3, 4 and 5, for odd and for even g.
// Printed by tests/topics/reference/topics_7_10_23.py, which also checks that at each of these
// list numbers the row of the other side of the boundary would give a different answer.
TEST(Topic10, AnswersOnBothSidesOfEveryTableBoundaryForOddG) {
  const BoundaryCase cases[] = {
      {3, {262, 3526, 2285}},  {4, {263, 3763, 57}},    {5, {249, 3572, 218}},
      {6, {256, 221, 79}},     {9, {254, 286, 449}},    {10, {449, 345, 306}},
      {12, {468, 413, 402}},   {13, {468, 1131, 1862}}, {14, {14, 1630, 2011}},
      {16, {12, 1684, 1931}},  {17, {245, 1067, 1706}}, {18, {250, 1737, 1857}},
      {19, {259, 1525, 1638}}, {20, {265, 2481, 1789}}, {21, {273, 1513, 867}},
      {22, {274, 2603, 647}},  {24, {291, 2723, 711}},  {25, {216, 3665, 38}},
  };
  for (const auto& c : cases) ExpectAnswers3To5(5, c);
}

TEST(Topic10, AnswersOnBothSidesOfEveryTableBoundaryForEvenG) {
  const BoundaryCase cases[] = {
      {4, {114, 6244, 34}},    {5, {156, 5884, 514}},  {6, {144, 6586, 234}},
      {7, {179, 1571, 606}},   {8, {157, 1922, 327}},  {9, {245, 1604, 693}},
      {13, {246, 1650, 856}},  {14, {252, 5615, 694}}, {17, {205, 4267, 1026}},
      {18, {257, 6006, 2258}}, {19, {518, 595, 1915}}, {22, {484, 935, 2108}},
      {23, {40, 642, 1765}},   {24, {42, 1016, 1923}}, {25, {41, 4504, 1715}},
  };
  for (const auto& c : cases) ExpectAnswers3To5(6, c);
}

// No variant faults, and every answer is a magnitude: a whole number, zero or positive.
TEST(Topic10, EveryVariantGivesWholeNonNegativeAnswers) {
  ForEachSolvedVariant(10, [](int, int, const TAnswers& answers) {
    ExpectWholeNumbers(answers);
    for (std::size_t i = 0; i < answers.size(); ++i) {
      EXPECT_GE(answers[i], 0) << "answer " << i + 1;
    }
  });
}

}  // namespace
}  // namespace ortan
