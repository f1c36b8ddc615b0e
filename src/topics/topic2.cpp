/*
 * Evaluates six formulas in g and n, with parity signs from p and q. Answer 1 has two cases;
 * answers 5 and 6 share the intermediates G5, H5, I5 and J5.
 */
#include <cmath>
#include <cstdlib>

#include "numeric/elementary.h"
#include "numeric/rounding.h"
#include "topics/solvers.h"

namespace ortan {

void SolveTopic2(int g, int n, TAnswers& answers) {
  const int p = (g + n) % 2;
  const int q = n % 2;

  const Extended V = ((static_cast<Extended>(std::abs(n - 2 * g)) / n) * g) / 3;
  const Extended W = (Sqrt(static_cast<Extended>(g)) * (60 - n)) / 10;
  const Extended Z = static_cast<Extended>(15 * (1 - 2 * p) * (50 - n) + 1000);
  const Extended Y = std::fabs(Sin(static_cast<Extended>(g * n) + 0.5L)) * 1.5L;
  // Mathematically this holds when n ≥ g. For g = 5, n = 2, V is 8/2·5/3, about 6.67, which
  // exceeds 5/3, so the other branch runs.
  if (V <= static_cast<Extended>(g) / 3) {
    answers[0] = RoundedAnswer((100.0L / g) * (V * W + Y + ((1000 * (V * V)) / 2) / Z));
  } else {
    answers[0] = RoundedAnswer((100.0L / g) * ((static_cast<Extended>(1000 * g * g) / 18) / Z));
  }

  answers[1] =
      RoundedAnswer(static_cast<Extended>((g + n) * (g + n) * (15 - g)) * Exp(-7.0L / (g + n)));

  const Extended B3 = static_cast<Extended>(500 - 30 * g);
  const Extended C3 = static_cast<Extended>((1 - 2 * q) * g * n + 120 * g);
  const Extended D3 = (1 - Exp(-4.0L / (2 * g + n))) * B3;
  answers[2] = RoundedAnswer(C3 * D3 * D3 * 0.0005L);

  answers[3] =
      RoundedAnswer((2 - 0.02L * (g + n)) *
                    static_cast<Extended>(4 * (1 - 2 * p) * (g + 3) * (g + 3) + 10 * g * n + 1500));

  // The factor 15 − g is at least 3 for g up to 12, so the divisor is never zero.
  const Extended G5 = static_cast<Extended>(n * n * g) / (5 * (15 - g));
  const Extended H5 = static_cast<Extended>(100 * (g + n));
  const Extended I5 = static_cast<Extended>((1 - 2 * p) * g * n) / 2 + 900;
  const Extended J5 = static_cast<Extended>(20 * (15 - g));
  answers[4] = RoundedAnswer(Cos((6.28L * G5) / H5) * (((I5 * J5) * 6.28L) / H5));
  // The sine takes twice the angle of the cosine above, since 12.56 is 2·6.28.
  answers[5] = RoundedAnswer(Sin((12.56L / H5) * G5) * (((J5 * J5 * I5) * 3.14L) / H5));
}

}  // namespace ortan
