#include <cmath>

#include "numeric/elementary.h"
#include "numeric/rounding.h"
#include "topics/solvers.h"

namespace ortan {

namespace {

constexpr Extended kPi = 3.1415L;
// The extended product, equal to the extended value nearest to 6.283.
constexpr Extended kTwoPi = 2 * kPi;
// h, the extended value nearest to 1/3.1415, which the extended quotient gives. Its 17-digit
// decimal form 0.31831927423205475 would read back as a different extended value.
constexpr Extended kInversePi = 1 / kPi;

// Reduces the angle k − w·x into the interval from 0 to 6.283, one extended step at a time.
Extended ReducedAngle(Extended w, Extended x) {
  const Extended k = w >= 6283 ? kPi : 0;
  Extended phi = k - w * x;
  if (phi >= 0) {
    while (phi > kTwoPi) phi = phi - kTwoPi;
  } else {
    do {
      phi = phi + kTwoPi;
    } while (phi <= 0);
  }
  return phi;
}

}  // namespace

// Every value is computed before any answer is stored.
void SolveTopic19(int g, int n, TAnswers& answers) {
  const int sigma = n % 2 == 0 ? 1 : -1;

  const Extended w = static_cast<Extended>(sigma * n + 70) * 100;
  const Extended x = static_cast<Extended>(4 * g + n) / 10000;
  const Extended phi = ReducedAngle(w, x);
  const Extended y = static_cast<Extended>(100 - n - 4 * g) / 10;
  const Extended value2 = std::fabs(Sin(w * y * 0.001L / 2)) * (3 * 2 / w);
  const Extended value3 = std::fabs(Cos(w * x / 2) * Sin(w * 0.001L / 2)) * (3 * 4 / w);
  const Extended u = g * 0.1L;
  const Extended v = static_cast<Extended>(g) * 1000;
  const Extended z = (n * 0.2L * sigma + 12) * 1000;
  const Extended value4 = kInversePi * u * u / (v * v + z * z);
  const Extended theta = (n * 0.3L + 80) / 100 * kPi / 2;
  const Extended value5 = Sin(theta) * v / Cos(theta);
  const Extended r = (n * 0.5L + 2 * g) / 40000000;
  const Extended value6 = (1 - Exp(r * (-1000000))) * 30;

  answers[0] = RoundedAnswer(phi * 1000);
  answers[1] = RoundedAnswer(1000000 * value2);
  answers[2] = RoundedAnswer(1000000 * value3);
  answers[3] = RoundedAnswer(1e12L * value4);
  answers[4] = RoundedAnswer(0.03L * value5);
  answers[5] = RoundedAnswer(1000 * value6);
}

}  // namespace ortan
