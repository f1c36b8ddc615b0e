#include <cmath>

#include "numeric/elementary.h"
#include "numeric/rounding.h"
#include "topics/solvers.h"

namespace ortan {

namespace {

// The values whose formulas depend on the parity of n.
struct ParityValues {
  Extended value1;
  Extended value2;
  Extended U;
  Extended V;
  Extended value5;
  Extended x1;
  Extended x2;
};

Extended Square(Extended x) {
  return x * x;
}

// The bases of the squares are whole numbers; g·10·g·n squared leaves the 32-bit range, so
// every square is taken in extended precision, where it is exact.
ParityValues EvenValues(int g, int n, Extended h, Extended q, Extended r1, Extended r2) {
  ParityValues values;
  const Extended Y1 = Square(static_cast<Extended>((28 - 2 * n) - g * g));
  values.value1 = Sqrt(Square(static_cast<Extended>(g * 10 + n + 6)) + Y1);
  values.value2 = r1 * r2;
  values.U = static_cast<Extended>(20 * g + 10 * n);
  values.V = static_cast<Extended>(3 * n + 200);
  values.value5 = Sqrt(h * 2 * q + h * h);
  const Extended X = n * 0.001L * g + 1;
  // With g + n = 40 the extended product and difference give exactly 1, and x2 = 1.
  const Extended Y = 1.4L - static_cast<Extended>(g + n) * 0.01L;
  values.x1 = std::fabs(1 - X * 2 * X);
  values.x2 = std::fabs(1 - Y * 2 * Y);
  return values;
}

ParityValues OddValues(int g, int n, Extended h, Extended q, Extended r1, Extended r2) {
  ParityValues values;
  const Extended Y1 = Square(static_cast<Extended>(g * (-100) - n * n));
  values.value1 = Sqrt(Square(static_cast<Extended>(g * 10 * g * n)) + Y1);
  values.value2 = 1000000 / (r1 * r2);
  values.U = static_cast<Extended>(100 - 2 * n);
  values.V = static_cast<Extended>(10 * n * g + 100);
  values.value5 = Sqrt(h / (q * 2 + h)) * q;
  const Extended X = n * 0.002L + 0.9L;
  const Extended Y = 1 - g * 0.01L;
  values.x1 = std::fabs(1 - 2 / X / X);
  values.x2 = std::fabs(1 - 2 / Y / Y);
  return values;
}

// The attenuation in decibels, ln(x + sqrt(x² − 1))·20/ln 10. Below x = 1 the square root
// meets a negative argument and raises the invalid-operation fault.
Extended D(Extended x) {
  return Ln(Sqrt(x * x - 1) + x) * 8.6858896L;
}

}  // namespace

// Every value is computed before any answer is stored.
void SolveTopic14(int g, int n, TAnswers& answers) {
  const int s = 1 - 2 * (n % 2);

  const Extended h = s * 0.5L * n + 30;
  const Extended q = static_cast<Extended>(5 * g + 90 + n);
  const Extended r2 = static_cast<Extended>(3 * s * n + 200);
  const Extended r1 = static_cast<Extended>(10 * g);
  const Extended P = (r1 + r2) / (r2 - r1);
  const Extended Q = r1 * 2 * r2 / (r2 - r1);
  const Extended W = 2 / (r2 - r1);
  const Extended T = static_cast<Extended>(10 * s * n + 400 + 10 * g);
  const Extended value3 = (P * T + Q) / (W * T + P);

  const ParityValues parity =
      n % 2 == 0 ? EvenValues(g, n, h, q, r1, r2) : OddValues(g, n, h, q, r1, r2);

  const Extended value4 = parity.U * parity.V / (P * parity.V + Q);
  const Extended value6 = (D(parity.x1) + D(parity.x2)) * 10;

  answers[0] = RoundedAnswer(parity.value1);
  answers[1] = RoundedAnswer(parity.value2);
  answers[2] = RoundedAnswer(value3);
  answers[3] = RoundedAnswer(value4);
  answers[4] = RoundedAnswer(parity.value5);
  answers[5] = RoundedAnswer(value6);
}

}  // namespace ortan
