/*
 * Computes six answers from g and n, with the parities p and q choosing signs. Most intermediate
 * results pass through StoredDouble, and beta2 and gamma serve both the fourth and the fifth
 * answer.
 */
#include "numeric/elementary.h"
#include "numeric/rounding.h"
#include "numeric/stored_double.h"
#include "topics/solvers.h"

namespace ortan {

void SolveTopic6(int g, int n, TAnswers& answers) {
  const int p = (g + n) % 2;
  const int q = n % 2;

  const StoredDouble A6 = 10 * (1 - 2 * q) * n + 800;
  const StoredDouble psi = (((n * 0.1L + 6 * g) + 90) * 3.14L) / 180;
  answers[0] = RoundedAnswer(Sin(psi) * A6);

  const StoredDouble R = g * n + 300;
  const StoredDouble X = 6 * (1 - 2 * q) * n + 400;
  const StoredDouble Z = Sqrt(R * R + X * X);
  const StoredDouble theta = ArcTan(X / R);
  answers[1] = RoundedAnswer(Z * theta);

  const StoredDouble P = 15 * (g + n);
  const StoredDouble Q = 25 * n;
  const StoredDouble W = 2 * (1 - 2 * q) * n + 200;
  const StoredDouble alpha = 0.2L * g;
  const StoredDouble E1 = Cos(alpha) * W + P;
  const StoredDouble E2 = Sin(alpha) * W + Q;
  const StoredDouble M = Sqrt(E1 * E1 + E2 * E2);
  // ArcTan of a quotient yields only angles between -pi/2 and pi/2, so E1 has to be positive for
  // beta to be the direction of (E1, E2).
  const StoredDouble beta = ArcTan(E2 / E1);
  answers[2] = RoundedAnswer(Cos(0.0628L * g + beta) * M);

  const StoredDouble P2 = (50 - n) * g;
  const StoredDouble Q2 = 30 * g + 5 * n;
  const StoredDouble S = n + 15;
  const StoredDouble gamma = ((1 - 2 * p) * 0.05L) * n + 0.3L;
  const StoredDouble M2 = Sqrt(P2 * P2 + Q2 * Q2);
  const StoredDouble beta2 = ArcTan(Q2 / P2);
  // T alone stays in extended precision.
  const Extended T = Cos(0.0628L * g + beta2) * (M2 * S);
  answers[3] = RoundedAnswer(Cos(0.0628L * g + gamma) * T);
  // The difference is in radians, and 180 / 3.14 turns it into degrees, the reverse of the step
  // for psi.
  answers[4] = RoundedAnswer(((beta2 - gamma) * 180) / 3.14L);

  const StoredDouble delta = ((1 - 2 * p) * 0.1L) * n + 5;
  const StoredDouble epsilon = Sqrt(delta * delta + g * g);
  answers[5] = RoundedAnswer((g * n + 500) / epsilon);
}

}  // namespace ortan
