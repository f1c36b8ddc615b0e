#include <gtest/gtest.h>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

// Printed by tests/topics/reference/topics_7_10_23.py, one variant for each row of switch bits
// (b2, b4, b0). Every answer is rounded; the script finds none of these within a few last places
// of a rounding tie, so the values must match exactly.
TEST(Topic23, MatchesIndependentlyComputedAnswersOfEachRow) {
  const ReferenceCase cases[] = {
      // n = 32: bits of 0, the first row, H = 0.
      {1, 32, {381, 250, 17536, 4344, 17774, 449}},
      {2, 1, {388, 100, 11445, 12520, 11863, 748}},  // (0, 0, 1), Y in place of B
      {3, 18, {582, 5, 22691, 3492, 22434, -494}},   // (0, 1, 0)
      {4, 25, {460, 14, 8052, 2126, 8023, -58}},     // (0, 1, 1), b3 = 1
      {5, 12, {547, 61, 19682, 6534, 20003, 600}},   // (1, 0, 0), b3 = 1
      {6, 5, {437, 68, 12025, 12115, 12418, 706}},   // (1, 0, 1), H = 0
      {7, 22, {509, -1, 20873, 1564, 20762, -217}},  // (1, 1, 0), answer 2 nearly cancels
      // n = 31: b0, b2, b3 and b4 all set, the last row.
      {8, 31, {586, 8, 8504, 649, 8500, -7}},
      // n = 33: the row and H of n = 1, with its own B, K, M, V, t1 and t2.
      {9, 33, {354, 38, 4773, 12556, 5001, 408}},
  };
  ExpectReferenceAnswers(23, cases);
}

// No variant faults; every answer is a whole number, and answers 1, 3, 4 and 5 are positive
// (answers 2 and 6 take either sign).
TEST(Topic23, EveryVariantGivesWholeAnswersWithTheirSigns) {
  ForEachSolvedVariant(23, [](int, int, const TAnswers& answers) {
    ExpectWholeNumbers(answers);
    for (const int k : {0, 2, 3, 4}) EXPECT_GT(answers[k], 0) << "answer " << k + 1;
  });
}

}  // namespace
}  // namespace ortan
