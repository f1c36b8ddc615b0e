/*
 * Computes six numbers from the integers g and n and stores them, each passed through
 * RoundedAnswer, in answers[0] to answers[5]. Parities set the signs inside the formulas, and the
 * parity and size of n pick which formulas apply. X, Y and Z serve the first two answers, while
 * each later answer has a block of its own.
 */
#include <cmath>

#include "numeric/elementary.h"
#include "numeric/rounding.h"
#include "numeric/stored_double.h"
#include "topics/solvers.h"

namespace ortan {

void SolveTopic8(int g, int n, TAnswers& answers) {
  const int p = (g + n) % 2;
  // 1 for even n and -1 for odd n, as t is for g. This needs values from zero up: n = -3 would
  // give 3.
  const int s = 1 - 2 * (n % 2);
  const int t = 1 - 2 * (g % 2);
  const bool n_even = n % 2 == 0;
  const bool n_small = n <= 13;

  const StoredDouble X = t * n * g + 500;
  const StoredDouble Y = 6 * s * (g + n) + 500;
  // An angle in degrees, converted with 3.14 rather than pi.
  const StoredDouble Z = Cos((g + n) * 3.14L / 180) * 100;
  if (n_even && n_small) {
    // With X and Y at 500, Y * Y * X * X is 6.25e10, and 1e-10 brings it to 6.25, in scale with
    // the added 1.
    answers[0] = RoundedAnswer((Y * Y * X * X * 1e-10L + 1) / (Y * Y * X * 1e-10L));
    answers[1] = RoundedAnswer(Z * X * X / (X * X + 100 * Z * Z));
  } else if (n_even) {
    answers[0] = RoundedAnswer(Y / (Y * Y * X * X * 1e-10L + 1));
    answers[1] = RoundedAnswer(Z * Z * X * 100 / (X * X + 100 * Z * Z));
  } else if (n_small) {
    answers[0] = RoundedAnswer((X * X + 100 * Z * Z) / X);
    answers[1] = RoundedAnswer((Y * Y * X * X + 1e10L) / (X * X * Y));
  } else {
    answers[0] = RoundedAnswer((X * X + 100 * Z * Z) / (100 * Z));
    answers[1] = RoundedAnswer(X / (Y * Y * X * X * 1e-10L + 1));
  }

  const StoredDouble W3 = 2 * s * (n - g) + 150;
  const StoredDouble Y3 = 2 * n + 100 + 2 * g;
  const StoredDouble X3 = 4 * (1 - 2 * p) * (g + n) + 400;
  answers[2] = RoundedAnswer(W3 - X3 * X3 * Y3 / (Y3 * Y3 + X3 * X3));

  // The sine of the integer n·g taken in radians, with no conversion.
  const StoredDouble Q4 = std::fabs(Sin(static_cast<Extended>(n * g))) * 1000;
  const StoredDouble R4 = 50 * g + 200 - 4 * n;
  answers[3] = RoundedAnswer(Q4 * 1000 / R4);

  const StoredDouble A5 = s * n * g + 600;
  const StoredDouble B5 = 2 * n + 100 + 4 * g;
  const StoredDouble C5 = 300 - 2 * n - g * g;
  const StoredDouble D5 = 2 * n + 200 + g * g;
  if (n_even) {
    answers[4] = RoundedAnswer(A5 * D5 / Sqrt(D5 * D5 + B5 * B5));
  } else {
    answers[4] = RoundedAnswer(A5 * D5 / Sqrt(D5 * D5 + C5 * C5));
  }

  const StoredDouble X6 = 2 * s * n + 100;
  const StoredDouble G6 = g * 0.02L + 0.2L;
  const StoredDouble H6 = 8 * (1 - 2 * p) * (g + n) + 800;
  // For g = 1 and n = 2 this is (388 - 0.22 * 104) * 0.4 = 146.048 before rounding.
  answers[5] = RoundedAnswer((0.5L * H6 - G6 * X6) * 0.4L);
}

}  // namespace ortan
