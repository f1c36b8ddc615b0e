#include <gtest/gtest.h>

#include <cmath>

#include "topics/topic_test_support.h"

namespace ortan {
namespace {

constexpr Extended kPi = 3.1415926535897932385L;

Extended RelativeDifference(Extended actual, Extended expected) {
  return std::fabs(actual - expected) / std::fabs(expected);
}

TEST(Topic29, MatchesIndependentlyComputedAnswers) {
  // From tests/topics/reference/topics_22_29.py (64-bit mantissa arithmetic in mpmath). Every
  // answer goes through sin and cos, answer 3 through arctan as well, so a relative difference of
  // a few units in the last place is allowed. (1, 32) has every switch bit clear and H in the
  // left half-plane; (12, 31) has every bit set.
  const ReferenceCase cases[] = {
      {1,
       32,
       {104.843841689261026713L, 173.702202839807914009L, 3911.63401750148404190L,
        143.127415992914856599L, 227.913650182870531319L, 11.7124270271793102507L}},
      {2,
       5,
       {642.127288329036667813L, 856.304360472175338737L, -689.266499275104285838L,
        139.940324384754235063L, 625.675898365014530433L, 131.838415981095710028L}},
      {7,
       26,
       {837.299973340537436461L, 1246.73335184661676622L, 765.600296958811179782L,
        1.67795244169825955240e-14L, 587.310342471042171719L, 324.055553503903069290L}},
      {12,
       31,
       {327.107602533475342044L, 413.669865275585618536L, -1131.31934925379381762L,
        132.231404958677653899L, 363.860064148347927937L, 51.5401818509332515922L}},
      {10,
       40,
       {474.099003980097638833L, 823.111941264042213606L, -628.798808076628145569L,
        4.85250883669444539083e-14L, 627.856347518177989209L, 111.696301945969140967L}},
  };
  for (const auto& c : cases) {
    const TAnswers answers = Solve(29, c.g, c.n);
    for (int k = 0; k < 6; ++k) {
      // In (12, 31) answer 4 is the small difference of two terms that agree in about sixteen
      // digits, which magnifies a last-place difference of sin or cos about 10^13 times.
      const Extended tolerance = c.n == 31 && k == 3 ? 1e-5L : 1e-17L;
      EXPECT_LT(RelativeDifference(answers[k], c.answers[k]), tolerance)
          << c.g << "/" << c.n << " answer " << k + 1;
    }
  }
}

TEST(Topic29, AnswersKeepTheirSignsAndTheArgumentItsRange) {
  int negative_arguments = 0;
  int left_half_plane = 0;
  ForEachSolvedVariant(29, [&](int, int, const TAnswers& answers) {
    for (const int k : {0, 1, 3, 4, 5}) EXPECT_GT(answers[k], 0) << "answer " << k + 1;
    EXPECT_GT(answers[2], -1000 * kPi / 2);
    EXPECT_LT(answers[2], 1000 * 3 * kPi / 2);
    if (answers[2] < 0) ++negative_arguments;
    if (answers[2] > 1000 * kPi / 2) ++left_half_plane;
  });
  EXPECT_GT(negative_arguments, 0);
  EXPECT_GT(left_half_plane, 12);  // more than the twelve variants with n = 32
}

TEST(Topic29, ListNumber32PutsTheArgumentPastAQuarterTurn) {
  // Every switch bit is clear, and the real part of H(1000000) is negative for every group.
  for (int g = 1; g <= 12; ++g) {
    const Extended argument = Solve(29, g, 32)[2];
    EXPECT_GT(argument, 1000 * kPi / 2) << g;
    EXPECT_LT(argument, 1000 * 3 * kPi / 2) << g;
  }
}

TEST(Topic29, ListNumbersPast31RepeatTheSwitchBitsOfNMinus32) {
  // n and n - 32 share the switch bits and differ only in the angle x = g + n, so moving 32 from
  // n to g (same parity, same angle) gives the same answers. The solver's formulas hold for
  // any whole g; the groups past 12 here only serve the comparison.
  for (int g = 1; g <= 12; ++g) {
    for (int n = 32; n <= 40; ++n) {
      EXPECT_EQ(Solve(29, g, n), Solve(29, g + 32, n - 32)) << g << "/" << n;
    }
  }
}

}  // namespace
}  // namespace ortan
