/*
 * Derives six unrounded answers from the sum g + n alone, used mainly as an angle in radians, so
 * variants with equal sums get equal answers. The first two add up to 10000, the next two to 1000.
 */
#include "numeric/elementary.h"
#include "topics/solvers.h"

namespace ortan {

void SolveTopic28(int g, int n, TAnswers& answers) {
  const int x = g + n;
  const Extended sinx = Sin(static_cast<Extended>(x));
  const Extended cosx = Cos(static_cast<Extended>(x));

  const Extended a = sinx * 10 + 20;
  const Extended b = (sinx * 5 + 7) * 1000;
  answers[0] = (b * 10000) / (b + a);
  answers[1] = (a * 10000) / (b + a);

  const Extended u = (cosx + 2) / 1000;
  const Extended w = (sinx * 0.2L + 1) / 1000000000;
  const Extended k = (u / w) / a;
  answers[2] = (k * 1000) / (b + k);
  answers[3] = (b * 1000) / (b + k);

  const Extended p = sinx * 10 + 40;
  const Extended q = static_cast<Extended>(x) / 5 + 20;
  const Extended v = (1 - cosx * 0.5L) / 1000;
  const Extended s = u + v;
  const Extended e = ((v / s) * (v / s)) * (s / w) / (p + q);
  answers[4] = e;

  const Extended h = 1 / Sqrt(s * w);
  // answers[4] is read back here, so it has to be written first and left unrounded.
  answers[5] = ((answers[4] * 1000 * s) / v) / (1 / (h * w));
}

}  // namespace ortan
