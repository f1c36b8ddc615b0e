/*
 * Computes six answers from g and n in extended precision. The first three share A, B, K and Ra,
 * while the others have their own chains of formulas. The parities p and q choose signs, and only
 * the fourth answer depends on the switch bits of k.
 */
#include <array>

#include "numeric/elementary.h"
#include "numeric/rounding.h"
#include "topics/solvers.h"

namespace ortan {

namespace {

// The coefficient written 0.0628318 is the extended product of 6.28318 and 0.01, one unit in the
// last place below the extended value nearest to 0.0628318.
constexpr Extended kCoefficient0628318 = 6.28318L * 0.01L;

// The switch bits c0..c4 of k, lowest first.
std::array<int, 5> SwitchBits(int k) {
  std::array<int, 5> bits{};
  for (int& bit : bits) {
    bit = k % 2;
    k = k / 2;
  }
  return bits;
}

}  // namespace

void SolveTopic5(int g, int n, TAnswers& answers) {
  const int p = (g + n) % 2;
  const int q = n % 2;
  const Extended U = 10;
  const Extended V = 5;

  const Extended A = static_cast<Extended>(g * n + 100);
  const Extended B = static_cast<Extended>(4 * (1 - 2 * q) * n + 200);
  const Extended K = static_cast<Extended>(20 * n + 30 * g + 300);
  const Extended Ra = 1000 / A;
  const Extended X = 100000 / (6.28318L * B) - kCoefficient0628318 * K;
  answers[0] = RoundedAnswer((X * 0.5L) * Ra);
  const Extended Zm = Sqrt(Ra * Ra + X * X);
  const Extended phi = ArcTan(X / Ra);
  // Cos(phi) * Zm equals Ra up to rounding, so the answer has the size 200 * Ra and phi only
  // supplies the sign; phi = 0 takes the negative branch.
  if (phi > 0) {
    answers[1] = RoundedAnswer(Cos(phi) * (Zm * 200));
  } else {
    answers[1] = RoundedAnswer(Cos(phi) * (Zm * (-200)));
  }
  const Extended Y = 10000 / (6.28318L * B) - 0.628318L * K;
  answers[2] = RoundedAnswer((Y * 0.5L) * Ra);

  const auto c = SwitchBits(n < 32 ? n : n - 31);
  const Extended D = static_cast<Extended>(g * n) / 10 + 300;
  const Extended E = Sqrt(2.0L) + (0.03L * g) * n;
  const int H = (1 - 2 * q) * (g + n) + 300;
  const Extended G4 =
      (static_cast<Extended>(1 - c[1]) / D + (static_cast<Extended>(c[1]) / 2) / D) * 1000;
  // The two bracketed factors add up to 3 for every k: k = 12 gives 0 and 3, k = 16 gives 3 and 0.
  const Extended H4 = (10000 / (6.28318L * E)) * (2 - c[2] - c[3] + c[4]) -
                      (0.628318L * H) * (1 + c[2] + c[3] - c[4]);
  const Extended Z4 = Sqrt(G4 * G4 + H4 * H4);
  // c[0] cancels one of the two terms, but both are evaluated, so Z4 must not be zero even for
  // c[0] = 0.
  answers[3] = RoundedAnswer((1 - c[0]) * U * U * 0.001L * Z4 + (c[0] * V * V * 1000) / Z4);

  const int W = 2 * (1 - 2 * p) * (g + n) + 300;
  answers[4] = RoundedAnswer(10000 / ((9.8596L * W) * 0.004L));

  const Extended Y6 = ((((1 - 2 * q) * 0.01L) * n) * g + 7) * (13 - g);
  answers[5] = RoundedAnswer(10000 / ((((19.7192L * g) * g) * Y6) * 0.01L));
}

}  // namespace ortan
