/*
 * Derives K, Q and D from Y and R for the first three answers, then evaluates three separate
 * quotients and sums of g and n.
 */
#include "numeric/elementary.h"
#include "numeric/rounding.h"
#include "topics/solvers.h"

namespace ortan {

void SolveTopic12(int g, int n, TAnswers& answers) {
  const int s = 1 - 2 * (n % 2);

  const Extended F = n * 0.2L + g;
  // The numerator is smallest at g = 12, n = 40, where it is 60, so R stays positive and the roots
  // and quotients below are defined.
  const Extended R = static_cast<Extended>(1500 - 3 * s * n * g) / 1e12L;
  const Extended Y = static_cast<Extended>(n * g + 50) / 1e6L;
  const Extended K = 1 / Sqrt(Y * R);
  const Extended Q = Sqrt(Y / R);
  const Extended D = Q / F;

  answers[0] = RoundedAnswer(K * D * Q / 1e8L);

  answers[1] = RoundedAnswer((1 / (D * 2) + 1) * K / 1000);

  const Extended W = (g * 0.3L + n * 0.05L) * K / D + K;
  // At W = K both terms would equal Q and cancel; W exceeds K here, so the difference is positive.
  const Extended root = (W * Y - 1 / (W * R)) / F;
  const Extended X = root * root * (W / K);
  answers[2] = RoundedAnswer(Sqrt(X + 1) * 1000);

  // A real quotient of two integers, rounded to the nearest integer rather than truncated.
  const int N4 = (2 * s * g * n + 1000) * 100;
  const int E4 = (500 - s * g * n) * 2;
  answers[3] = RoundedAnswer(static_cast<Extended>(N4) / static_cast<Extended>(E4));

  answers[4] = RoundedAnswer((500 - s * g * n) * 0.1L + (2 * s * g * n + 1000) * 5);

  const Extended A6 = (static_cast<Extended>(n * g) / 30 + 5) * 1e6L;
  const Extended B6 = (static_cast<Extended>(n * g) / 50 + 2) * 1e6L;
  answers[5] = RoundedAnswer(A6 * A6 * 1000 / (B6 * B6));
}

}  // namespace ortan
