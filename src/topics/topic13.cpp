/*
 * Builds a chain of intermediate values in which F and G feed the first four answers and K feeds
 * the last two. The order matters, because later formulas reuse G, J and K.
 */
#include "numeric/elementary.h"
#include "numeric/rounding.h"
#include "topics/solvers.h"

namespace ortan {

void SolveTopic13(int g, int n, TAnswers& answers) {
  const int s = 1 - 2 * (n % 2);
  const Extended sum = static_cast<Extended>(g + n);

  const Extended a = s * 0.1L * sum + 10;
  const Extended B = static_cast<Extended>(5 * s * (g + n) + 400);
  // M is at least 120 and B at least 145 for the list's g and n, so the root is real.
  const Extended M = static_cast<Extended>(600 - n * g);
  const Extended F = Sqrt(B / M) * 1000;
  const Extended G = F / static_cast<Extended>(g + n + 5);

  answers[0] = RoundedAnswer(G * F * a * 0.001L);

  // Both quotients are real divisions of integers.
  const Extended H = G / (static_cast<Extended>(4 * (g + n)) / g + 1);
  const Extended I = G / (static_cast<Extended>((n + 3) * g) / 3 + 1);
  answers[1] = RoundedAnswer(H * 1000 / I);

  const Extended J = static_cast<Extended>(10 * n * g) + 5000;
  const Extended HPrime = G / (G * F / J + 1);
  answers[2] = RoundedAnswer(HPrime * 1000 * F / J);

  answers[3] = RoundedAnswer(Sqrt(J / G / F) * 1000);

  // The quotient is smaller than 1 in magnitude, so K stays positive; integer division would make
  // it zero.
  const Extended K = (static_cast<Extended>(s * n) / static_cast<Extended>(g + n + 15) + 1) * 80;
  const Extended L = static_cast<Extended>(g + n + 6) * 0.001L;
  const Extended W = K * 2 * L;
  const Extended W2 = W * W;
  answers[4] = RoundedAnswer(Sqrt((W2 * W2 + 4) / (W2 + 1)) * 500);

  const Extended V = n * 0.01L * g + 1.3L;
  const Extended U = n * 0.001L * static_cast<Extended>(14 - g);
  const Extended Y = K * 2 * U;
  const Extended V2 = V * V;
  const Extended Y2 = Y * Y;
  // V exceeds 1, so the second term is negative or zero. The sum under the root still equals (Y² +
  // 1 − V²)² + 4V², which is positive.
  const Extended Z = (V2 + 1) * (V2 + 1) + (1 - V2) * (Y2 * 2);
  const Extended R = Sqrt(Y2 * Y2 + Z);
  answers[5] = RoundedAnswer(V * 20000 / R);
}

}  // namespace ortan
