#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

TEST(Topic25, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_20_21_25_26_27_28.py (64-bit mantissa arithmetic in
  // mpmath). n = 31 switches every second member off, n = 32 keeps them all, n = 17 and n = 40
  // mix the bits. Sine enters every answer: compared to a few units in the last place.
  const ReferenceCase cases[] = {
      {1,
       31,
       {3926.38437487814499516L, 1419.70489893883886623L, 2506.67947593930612915L,
        2135.86420692180271841L, 370.815269017503410742L, 370.815269017503410742L}},
      {12,
       32,
       {7297.23954637300285420L, 1642.18291994435922565L, 1319.85722584230548571L,
        958.699094797997700634L, 224.278759409287308788L, 192.775463373149186688L}},
      {5,
       17,
       {5999.88397301463655253L, 1323.16727503317814663L, 3047.61849381838715445L,
        874.422852322454075336L, 361.253548620966908028L, 1643.90451324843592507L}},
      {7,
       40,
       {6810.35234373820831744L, 1537.71653406305013612L, 770.338968110054043592L,
        497.811442258932369098L, 254.355628374783122897L, 171.225192172202254834L}},
  };
  ExpectReferenceAnswersNear(25, cases, kFewUnitsInTheLastPlace);
}

TEST(Topic25, EveryAnswerIsPositiveAndTheTotalCurrentIsTheLargest) {
  ForEachSolvedVariant(25, [](int, int, const TAnswers& answers) {
    for (std::size_t i = 0; i < answers.size(); ++i) {
      EXPECT_GT(answers[i], 0) << "answer " << i + 1;
      if (i > 0) {
        EXPECT_LT(answers[i], answers[0]) << "answer " << i + 1;
      }
    }
  });
}

// A node law of the network holds only where every pair value on its branches is the first
// member alone; a second member in parallel takes part of the current past the measured one.
bool NodeLawHolds(Extended in, Extended out, Extended tolerance) {
  return std::fabs(in - out) <= in * tolerance;
}

TEST(Topic25, BranchCurrentsAddUpExactlyWhereTheirSecondMembersAreSwitchedOff) {
  // b0 switches R5 off (pair 2), b1 R3 (pair 1), b2 R9 (pair 4), b3 R7 (pair 3), b4 R11 (pair 5);
  // list numbers from 32 on take the bits of n - 32.
  const Extended tolerance = 16 * std::numeric_limits<Extended>::epsilon();
  ForEachSolvedVariant(25, [&](int, int n, const TAnswers& a) {
    const int d = n <= 31 ? n : n - 32;
    const auto bit = [d](int i) { return (d >> i) % 2 == 1; };
    EXPECT_EQ(NodeLawHolds(a[0], a[1] + a[2], tolerance), bit(0) && bit(1));
    EXPECT_EQ(NodeLawHolds(a[2], a[3] + a[4], tolerance), bit(0) && bit(2) && bit(3));
    EXPECT_EQ(NodeLawHolds(a[4], a[5], tolerance), bit(2) && bit(4));
  });
}

}  // namespace
}  // namespace ortan
