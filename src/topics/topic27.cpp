#include "numeric/elementary.h"
#include "topics/solvers.h"

namespace ortan {

namespace {

// 2 pi to the full extended precision: twice the extended pi.
constexpr Extended kTwoPi = 6.2831853071795864770L;

struct Derived {
  Extended F, Z, B;
};

Derived DeriveFromPair(Extended a, Extended u, Extended w) {
  const Extended F = 1 / (Sqrt(u * w) * kTwoPi);
  const Extended Z = Sqrt(u / w) / a;
  return {F, Z, F / Z};
}

}  // namespace

void SolveTopic27(int g, int n, TAnswers& answers) {
  const Extended x = static_cast<Extended>(g + n);

  Extended a = Sin(x) * 10 + 20;
  Extended u = (Cos(x) + 2) / 1000;
  const Extended w = (Sin(x) * 0.2L + 1) / 1000000000;

  const Derived first = DeriveFromPair(a, u, w);
  answers[0] = first.F / 1000;
  answers[1] = first.Z;
  answers[2] = first.B;

  // Doubling a and u divides F and Z by sqrt(2) and leaves B; w stays.
  a = a * 2;
  u = u * 2;
  const Derived doubled = DeriveFromPair(a, u, w);
  answers[3] = doubled.F / 1000;
  answers[4] = doubled.Z;
  answers[5] = doubled.B;
}

}  // namespace ortan
