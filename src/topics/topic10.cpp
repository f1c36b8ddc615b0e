/*
 * Solves small linear systems whose coefficients come from g and n, by elimination written out as
 * formulas. Answers 1, 2 and 6 report a fixed quantity, while answers 3 to 5 first compute three
 * values and then let a table row pick one of them or a difference. The tables are checked at
 * compile time to cover the list numbers, so the row search at run time needs no error path. Signs
 * are dropped before an answer is stored.
 */
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>

#include "numeric/rounding.h"
#include "topics/solvers.h"

namespace ortan {

namespace {

// Answers 3, 4 and 5 each report one of three values, or the difference of two of them, chosen
// by the parity of g and the range of n. A row reports plus − minus, an absent term left out
// (so a row with minus only reports the negated value); its range of n includes both bounds.
enum Term { kNone = -1, kFirst = 0, kSecond = 1, kThird = 2 };

// With minus left out a row reports a single value, so {1, 4, i2} means i2 alone for n from 1 to
// 4.
struct Choice {
  int first_n, last_n;
  Term plus, minus = kNone;
};

namespace answer3 {
// These aliases must match the order of the array that SolveTopic10 passes to Reported, here {i1,
// i2, i3}; reordering either one alone would change the answer.
constexpr Term i1 = kFirst, i2 = kSecond, i3 = kThird;
constexpr Choice kOddG[] = {
    {1, 4, i2}, {5, 9, i1}, {10, 13, i3}, {14, 16, i1, i2}, {17, 21, i3, i1}, {22, 40, i3, i2},
};
constexpr Choice kEvenG[] = {
    {1, 4, i3, i2}, {5, 8, i3, i1}, {9, 13, i2}, {14, 18, i1}, {19, 22, i3}, {23, 40, i1, i2},
};
}  // namespace answer3

namespace answer4 {
constexpr Term d1 = kFirst, d2 = kSecond, d3 = kThird;
constexpr Choice kOddG[] = {
    {1, 5, d1, d2}, {6, 12, d2, d3}, {13, 18, d3}, {19, 24, kNone, d2}, {25, 40, d1, d3},
};
constexpr Choice kEvenG[] = {
    {1, 6, d1}, {7, 13, d2}, {14, 18, d1, d2}, {19, 24, d2, d3}, {25, 40, d3, d1},
};
}  // namespace answer4

namespace answer5 {
constexpr Term w1 = kFirst, w2 = kSecond, h = kThird;
constexpr Choice kOddG[] = {
    {1, 3, w2}, {4, 12, w1, h}, {13, 20, w1}, {21, 24, h, w2}, {25, 40, w1, w2},
};
constexpr Choice kEvenG[] = {
    {1, 4, w1, w2}, {5, 13, h, w2}, {14, 17, w1, h}, {18, 23, w2}, {24, 40, w1},
};
}  // namespace answer5

// A table's rows follow each other without gap or overlap and cover n = 1..40.
constexpr bool CoversListNumbers(std::span<const Choice> table) {
  int next_n = 1;
  for (const Choice& row : table) {
    // Starting at 1, each row must begin right after the previous one ended, which rules out gaps,
    // overlaps and reversed ranges.
    if (row.first_n != next_n || row.last_n < row.first_n) return false;
    next_n = row.last_n + 1;
  }
  return next_n == 41;
}
static_assert(CoversListNumbers(answer3::kOddG) && CoversListNumbers(answer3::kEvenG));
static_assert(CoversListNumbers(answer4::kOddG) && CoversListNumbers(answer4::kEvenG));
static_assert(CoversListNumbers(answer5::kOddG) && CoversListNumbers(answer5::kEvenG));

// The row of the parity of g that holds list number n (1..40).
const Choice& RowFor(int g, int n, std::span<const Choice> odd_g, std::span<const Choice> even_g) {
  // For g = 3, n = 15 the odd tables apply: answer 3 takes the row 14 to 16 and reports i1 − i2,
  // answer 4 reports d3 and answer 5 reports w1.
  const std::span<const Choice> table = g % 2 == 1 ? odd_g : even_g;
  for (const Choice& row : table) {
    if (row.first_n <= n && n <= row.last_n) return row;
  }
  return table.back();  // not reached for n in 1..40: the rows cover every list number
}

Extended Reported(const Choice& row, const std::array<Extended, 3>& values) {
  // kNone is −1 and must not reach the array index, so both one-term cases are handled before the
  // subtraction.
  if (row.minus == kNone) return values[row.plus];
  if (row.plus == kNone) return -values[row.minus];
  return values[row.plus] - values[row.minus];
}

// round(1000·|x|), stored back as extended.
Extended RoundedThousandfoldMagnitude(Extended x) {
  return RoundedAnswer(1000 * std::fabs(x));
}

}  // namespace

void SolveTopic10(int g, int n, TAnswers& answers) {
  const int p = (g + n) % 2;
  // s is 1 for even n and −1 for odd n; t does the same for g. The offsets below keep the divisors
  // positive within the list range: B1 falls no lower than 12 (n = 39) and C1 no lower than 11 (g
  // = 1, n = 40).
  const int s = 1 - 2 * (n % 2);
  const int t = 1 - 2 * (g % 2);

  const Extended A1 = 2 * g + static_cast<Extended>(n) / 2;
  const Extended B1 = 2 * s * n + 90;
  const Extended C1 = (g + 50) + s * t * n;
  const Extended x1 = 20 * B1 / ((B1 + C1) * A1 + C1 * B1);
  // Answers 1 and 2 round first and drop the sign from the integer; the other four drop the sign
  // before rounding.
  answers[0] = static_cast<Extended>(std::llabs(Round(1000 * x1)));

  const Extended ya = 1 / A1;
  const Extended yb = 1 / B1;
  const Extended yc = 1 / C1;
  const Extended u1 = g * 0.01L;
  const Extended u2 = n * 0.01L / g;
  const Extended x2 = (u1 * yb - u2 * ya) / (ya * yb + yc * ya + yc * yb);
  answers[1] = static_cast<Extended>(std::llabs(Round(1000 * x2)));

  const Extended r1 = g + n * 0.5L;
  const Extended r2 = n * 0.4L + 2 * g;
  const Extended r3 = 4 * g + n;
  const Extended r4 = n * 0.5L + 20;
  const Extended r5 = s * 0.2L * n + 10;
  const Extended r6 = (1 - 2 * p) * 0.5L * n + 30;
  const Extended e3 = g + n + 5;
  const Extended S1 = r1 + r4 + r5;
  const Extended S2 = r2 + r4 + r6;
  const Extended S3 = r3 + r5 + r6;
  // The unknowns satisfy S1·i1 = r4·i2 + r5·i3, S2·i2 = r4·i1 + r6·i3 and S3·i3 = r5·i1 + r6·i2 −
  // e3. Here k1 and k2 are the ratios i1/i3 and i2/i3; k1 needs k2, and i3 must be known before
  // the ratios give i1 and i2.
  const Extended k2 = (r6 * S1 + r4 * r5) / (S1 * S2 - r4 * r4);
  const Extended k1 = k2 * r4 / S1 + r5 / S1;
  const Extended i3 = -e3 / (S3 - k2 * r6 - k1 * r5);
  const Extended i2 = k2 * i3;
  const Extended i1 = k1 * i3;
  const Choice& row3 = RowFor(g, n, answer3::kOddG, answer3::kEvenG);
  answers[2] = RoundedThousandfoldMagnitude(Reported(row3, {i1, i2, i3}));

  // The casts keep these quotients real. Each one is below 1 for the list's g and n, so integer
  // division would turn it into zero.
  const Extended y1 = static_cast<Extended>(1) / (2 * n + 5 * g);
  const Extended yg = static_cast<Extended>(g) / (s * n + 60);
  const Extended y2 = static_cast<Extended>(4) / (n * g + 150);
  const Extended y3 = static_cast<Extended>(1) / (s * n + 60);
  const Extended y4 = static_cast<Extended>(g + n) / (n * n + 20);
  const Extended j = g * 0.03L;
  const Extended U = yg + y3 + y4;
  // The same elimination with d1 as the base: k is d2/d1, m and q are what remains of the first
  // equation once d3 is replaced by (y3·d1 + y4·d2)/U.
  const Extended k = (U * y2 + y3 * y4) / ((y1 + y2 + y4) * U - y4 * y4);
  const Extended m = (y3 + y2) - y3 * y3 / U;
  const Extended q = y3 * y4 / U + y2;
  const Extended d1 = j / (m - k * q);
  const Extended d2 = k * d1;
  const Extended d3 = d1 * y3 / U + d2 * y4 / U;
  const Choice& row4 = RowFor(g, n, answer4::kOddG, answer4::kEvenG);
  answers[3] = RoundedThousandfoldMagnitude(Reported(row4, {d1, d2, d3}));

  const Extended f1 = g + n;
  const Extended f2 = n * 0.5L + 2 * g;
  const Extended f3 = s * n + 50;
  const Extended f4 = n * 0.5L + g;
  const Extended f5 = 50 - n;
  const Extended f6 = 5 * g;
  const Extended f7 = 2 * s * g + 20;
  const Extended h = g * 0.5L;
  const Extended T1 = f1 + f3 + f4;
  const Extended T2 = f2 + f3 + f5;
  // Only w1 and w2 are unknown, since h is given: T1·w1 = f3·w2 + f4·h + f6 and T2·w2 = f3·w1 +
  // f5·h + f7. The second equation yields w2 once w1 is known.
  const Extended w1 = (f7 * f3 + T2 * f6 + (f3 * f5 + T2 * f4) * h) / (T1 * T2 - f3 * f3);
  const Extended w2 = w1 * f3 / T2 + (h * f5 + f7) / T2;
  const Choice& row5 = RowFor(g, n, answer5::kOddG, answer5::kEvenG);
  answers[4] = RoundedThousandfoldMagnitude(Reported(row5, {w1, w2, h}));

  const Extended P = 1 / (s * 0.5L * n + 30);
  const Extended Q = 1 / (n * 0.3L + g);
  const Extended R = 1 / (s * 0.2L * n + 12);
  const Extended W = 1 / (n * 0.5L + g);
  const Extended Z = 1 / (n * 0.2L + 12);
  const Extended V = 6 * g + 2 * n;
  const Extended T3 = P + Q + R;
  const Extended T4 = W + Q + Z;
  // Solves T3·z1 = Q·z2 + R·V together with T4·z2 = Q·z1 + Z·V; the answer uses only the
  // difference of the two.
  const Extended z1 = (Z * Q + T4 * R) * V / (T3 * T4 - Q * Q);
  const Extended z2 = (z1 * Q + V * Z) / T4;
  answers[5] = RoundedThousandfoldMagnitude((z1 - z2) * Q);
}

}  // namespace ortan
