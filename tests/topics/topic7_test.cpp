#include <gtest/gtest.h>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

// Printed by tests/topics/reference/topics_7_10_23.py. Every answer is rounded; the script finds
// none of these within a few last places of a rounding tie, so the values must match exactly.
TEST(Topic7, MatchesIndependentlyComputedAnswers) {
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
  ExpectReferenceAnswers(7, cases);
}

// No variant faults; every answer is a whole number, answer 1 is never positive and answers 4
// and 5 are magnitudes.
TEST(Topic7, EveryVariantGivesWholeAnswersWithTheirSigns) {
  ForEachSolvedVariant(7, [](int, int, const TAnswers& answers) {
    ExpectWholeNumbers(answers);
    EXPECT_LE(answers[0], 0);
    EXPECT_GE(answers[3], 0);
    EXPECT_GE(answers[4], 0);
  });
}

}  // namespace
}  // namespace ortan
