/*
 * Computes magnitudes and angles by one of four formula pairs, chosen by bits of n, then three
 * further answers that do not depend on the case. Each branch applies its pair twice: to A and B,
 * or U, for answers 1 and 2, and to E and D, or V, for the M and Phi that answer 3 combines.
 */
#include "numeric/elementary.h"
#include "numeric/rounding.h"
#include "topics/solvers.h"

namespace ortan {

void SolveTopic11(int g, int n, TAnswers& answers) {
  // The case of answers 1 to 3 follows from bits of k, which runs 1..31 and starts again at
  // n = 32.
  const int k = n < 32 ? n : n - 31;
  // These are the bits worth 2, 4 and 8. For example, n = 10 gives b1 = 1, b2 = 0, b3 = 1 and
  // takes the third branch, while n = 32 gives k = 1 and takes the first.
  const int b1 = (k / 2) % 2;
  const int b2 = (k / 4) % 2;
  const int b3 = (k / 8) % 2;

  const Extended U = static_cast<Extended>(n) / g * 0.5L * (2 * g + n) * 0.01L;
  const Extended A = static_cast<Extended>(n) / g * 5000;
  const Extended B = (2 * g + n) * 500;
  const Extended V = n * 0.314L * (2 * g + n) * 0.01L;
  const Extended E = n * 3140;
  const Extended D = (2 * g + n) * 500;

  // The magnitude and the angle in degrees that answer 3 uses.
  Extended M;
  Extended Phi;
  if (b1 == 0 && b3 == 0) {
    answers[0] = RoundedAnswer(A * 1000 / Sqrt(A * A + B * B));
    answers[1] = RoundedAnswer((90 - ArcTan(A / B) * 180 / 3.14L) * 10);
    M = E * 1000 / Sqrt(E * E + D * D);
    Phi = 90 - ArcTan(E / D) * 180 / 3.14L;
  } else if (b1 == 0) {
    answers[0] = RoundedAnswer(1000 / Sqrt(U * U + 1));
    answers[1] = RoundedAnswer(ArcTan(U) * (-180) / 3.14L * 10);
    M = 1000 / Sqrt(V * V + 1);
    Phi = ArcTan(V) * (-180) / 3.14L;
  } else if (b2 == 0) {
    answers[0] = RoundedAnswer(B * 1000 / Sqrt(A * A + B * B));
    // The factor −1800 already includes the tenfold scale that the other branches apply
    // separately.
    answers[1] = RoundedAnswer(ArcTan(A / B) * (-1800) / 3.14L);
    M = D * 1000 / Sqrt(E * E + D * D);
    Phi = ArcTan(E / D) * (-180) / 3.14L;
  } else {
    answers[0] = RoundedAnswer(U * 1000 / Sqrt(U * U + 1));
    answers[1] = RoundedAnswer((90 - ArcTan(U) * 180 / 3.14L) * 10);
    M = V * 1000 / Sqrt(V * V + 1);
    Phi = 90 - ArcTan(V) * 180 / 3.14L;
  }

  // Degrees to radians with 3.14 rather than pi.
  constexpr Extended r = 3.14L / 180;
  // M already carries the factor 1000, so the product is not scaled again.
  answers[2] = RoundedAnswer(Cos((Phi + (-30)) * r) * M);

  const Extended W = (5 * g + n) * 0.314L * (3 * n + 5) / g;
  answers[3] = RoundedAnswer(100000 / Sqrt(W * W + 1));

  answers[4] = RoundedAnswer(Sqrt(399.0L) * 1000 / 0.314L / (g * 5 + n));

  // Real division matters here: g = 2, n = 1 gives 3/4, not 0.
  const Extended T = (static_cast<Extended>(3 * n) / (g * g) + g) * (2 * g + n) * 0.1L;
  const Extended ratio = static_cast<Extended>(3 * n) / g * 0.01L;
  answers[5] = RoundedAnswer(Sqrt(ratio * ratio + T * T) * 1000 / (2 * g + n));
}

}  // namespace ortan
