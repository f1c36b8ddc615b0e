/*
 * Computes six answers from g and n, with s, the sign given by the parity of n, running through
 * most of the inputs. The first four share a, h, e and the values derived from them, such as alpha
 * and omegad; the last two stand on their own.
 */
#include "numeric/elementary.h"
#include "numeric/rounding.h"
#include "topics/solvers.h"

namespace ortan {

void SolveTopic21(int g, int n, TAnswers& answers) {
  const int s = 1 - 2 * (n % 2);

  const Extended a = static_cast<Extended>(5 * s * n + 400 + 10 * g);
  const Extended q1 = static_cast<Extended>(n + 10);
  const Extended q2 = static_cast<Extended>(50 - g);
  const Extended h = static_cast<Extended>(2 * s * n + 100 + 8 * g) * 0.001L;
  const Extended e = static_cast<Extended>(6000 - 50 * s * n + 100 * g) * 0.000000000001L;
  const Extended M = static_cast<Extended>(50 * n + 7800 - 18 * g);
  const Extended K = Sqrt(h / e) * 2;

  // No variant has K = M; the factor 1 only completes the rule.
  const int m = K < M ? 12 : (K > M ? -5 : 1);
  const Extended P = n % 2 == 0 ? (a * q2) / (q1 + q2) : a / q1;
  answers[0] = RoundedAnswer(m * P);

  const Extended r = static_cast<Extended>(s * g + 2 * n + 12);
  const Extended omega0 = 1 / Sqrt(h * e);
  const Extended alpha = (r / h) / 2;
  // The root is real only while alpha <= omega0, which amounts to r <= K: for g = 2 and n = 10, r
  // is 34 and K about 9769.
  const Extended omegad = Sqrt(omega0 * omega0 - alpha * alpha);
  const Extended P2 = (a * q2) / (q1 + q2);
  Extended t = (s * 0.2L) * n + 10 + g * 0.2L;
  t = t * 0.00001L;
  answers[1] =
      RoundedAnswer(((Sin(omegad * t) * (Exp((-alpha) * t) * (-P2))) / omegad) / h * 10000);
  answers[2] = RoundedAnswer(((3.14L * 3.14L) * 40000000000.0L) / (omegad * omegad));
  // Ln(10 * g * n) / alpha is the time in which exp(-alpha * t) falls to 1 / (10 * g * n), counted
  // here in periods of 6.28 / omegad. g * n must be positive.
  answers[3] = RoundedAnswer(((Ln(static_cast<Extended>(10 * g * n)) / alpha) / 6.28L) * omegad);

  const Extended W = static_cast<Extended>(s * g + 10 + 5 * n) * 1000;
  const Extended R2 = static_cast<Extended>(120 - 2 * s * n);
  const Extended U = static_cast<Extended>(20 * s * n + 1500 + 10 * g);
  const Extended tau = 3.14L / W;
  answers[4] = RoundedAnswer(((Exp((-R2) * tau) * U + U) * tau) * 1000);

  answers[5] = RoundedAnswer(((-Ln(0.5L) * 2000) * static_cast<Extended>(s * n + 120 + 2 * g)) /
                             static_cast<Extended>(250 * s + 10 * n * g + 500));
}

}  // namespace ortan
