#include <gtest/gtest.h>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

TEST(Topic20, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_20_21_25_26_27_28.py (64-bit mantissa arithmetic in
  // mpmath). One variant per combination of the switch bits b0, b1, beta and b4; (8, 37) and
  // (12, 35) put answer 2 on a half-integer in exact arithmetic, and (1, 31) has E below 16.
  const ReferenceCase cases[] = {
      {8, 37, {-4473, 6412, 4473, -2516, 13077, 5442}},
      {12, 35, {1590, 3187, 8535, 1341, 5569, 7995}},
      {1, 31, {-9881, 12750, 9881, -2253, 25474, 203}},
      {5, 16, {-4843, 1833, 4843, -3670, 13757, 2665}},
      {3, 25, {11103, 6417, 6897, 4254, 21823, 736}},
      {7, 19, {4763, 6364, 3237, 1927, 14658, 2013}},
      {2, 9, {-5016, 10650, 5016, -576, 22064, 715}},
  };
  ExpectReferenceAnswers(20, cases);
}

// Answers 1 and 4 are negative exactly for these switch-bit combinations of k (the list number,
// folded to 1..31 from 32 on); every other answer of every variant is positive.
bool FirstAndFourthAreNegative(int n) {
  const int k = n < 32 ? n : n - 31;
  const bool b1 = (k & 2) != 0;
  const bool b4 = (k & 16) != 0;
  const bool beta = b1 ? (k & 4) != 0 : (k & 8) != 0;
  return (!b1 && !beta && b4) || (!b1 && beta && !b4) || (b1 && beta);
}

TEST(Topic20, EveryVariantGivesWholeNumbersWithTheSignsOfItsSwitchBits) {
  ForEachSolvedVariant(20, [](int, int n, const TAnswers& answers) {
    ExpectWholeNumbers(answers);
    const bool negative = FirstAndFourthAreNegative(n);
    for (std::size_t i = 0; i < answers.size(); ++i) {
      const bool expect_negative = negative && (i == 0 || i == 3);
      EXPECT_EQ(answers[i] < 0, expect_negative) << "answer " << i + 1;
      EXPECT_NE(answers[i], 0) << "answer " << i + 1;
    }
  });
}

}  // namespace
}  // namespace ortan
