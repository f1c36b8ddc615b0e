/*
 * Evaluates six independent closed formulas in g and n and rounds each into its answer slot. The
 * parities p and q only switch coefficients: 3 − 2p is 3 or 1, and 1 − 2q is 1 or −1.
 */
#include "numeric/elementary.h"
#include "numeric/rounding.h"
#include "topics/solvers.h"

namespace ortan {

void SolveTopic1(int g, int n, TAnswers& answers) {
  const int p = (g + n) % 2;
  const int q = n % 2;

  const Extended A = static_cast<Extended>((3 - 2 * p) * (4 * n + 8 * g));
  // The power of two goes through exp and ln, not an exact shift.
  const Extended B = Exp(static_cast<Extended>(g) * Ln(2.0L)) * n;
  // For g = 1, n = 2, p is 1, A is 16 and B is 4, so the value before rounding is 16 /
  // arctan(0.25), about 65.3.
  answers[0] = RoundedAnswer(A / ArcTan(B / A));

  const Extended U = static_cast<Extended>((3 - 2 * p) * n + 5 * g);
  const Extended D = static_cast<Extended>(15 * g * n + 8);
  const Extended E = static_cast<Extended>(20 * g * n + 20);
  // E − D equals 5·g·n + 12, so this divisor stays positive.
  answers[1] = RoundedAnswer(((E * D) / (E - D)) / U);

  // The cast precedes the division, so an odd product keeps its half: g = n = 1 gives F = 135.5.
  const Extended F = static_cast<Extended>(g * n) / 2 + 135;
  const Extended G = (0.1L * n) * (5 - 2 * p) + 70;
  const Extended H = 0.1L * n + 2;
  answers[2] = RoundedAnswer((F * G) / (H * G - F));

  const Extended K = static_cast<Extended>(g * n + 100);
  const Extended L = static_cast<Extended>(8 * (1 - 2 * p) * n + 500);
  const Extended M = static_cast<Extended>(g + n + 20);
  answers[3] = RoundedAnswer(((K - M) * L) / K);

  const Extended P = 0.2L * n + g;
  const Extended Q = static_cast<Extended>((1 - 2 * q) * g * n + 200 * (g + 2));
  answers[4] = RoundedAnswer(Q / P);

  const Extended R = static_cast<Extended>(2 * g + n);
  const Extended S = static_cast<Extended>(n + 600);
  const Extended T = static_cast<Extended>((1 - 2 * q) * g + 15);
  answers[5] = RoundedAnswer((T * R * S) / (R + S));
}

}  // namespace ortan
