#include "numeric/complex.h"
#include "numeric/elementary.h"
#include "topics/solvers.h"

namespace ortan {

namespace {

constexpr Extended kPi = 3.1415926535897932385L;

// Parameter values and factors, stored to the full 64-bit mantissa.
constexpr Extended kW0 = 1.0000000000000000000E-10L;  // nearest to 1e-10
constexpr Extended kW1 = 628318.53071795864770L;      // nearest to 2e5 * pi
constexpr Extended kW2 = 1884955.5921538759432L;      // pi * 600000 rounded once
constexpr Extended kK1 = 0.63661977236758134308L;     // nearest to 2 / pi
constexpr Extended kK2 = 0.21220659078919378101L;     // 2 / (3 * pi) in rounded steps
// w2 and k2 are computed values, one unit in the last place off the nearest to their exact value.
static_assert(kW2 == kPi * 600000);
static_assert(kK2 == 2 / (3 * kPi));

// The switch bits, the parity of g and the base quantities of one variant.
struct Circuit {
  Extended b0, b1, b2, b3, b4, e;
  Extended A, B, K, M;
};

Circuit MakeCircuit(int g, int n) {
  int d = n <= 31 ? n : n - 32;
  Extended bits[5];
  for (Extended& bit : bits) {
    bit = static_cast<Extended>(d % 2);
    d = d / 2;
  }
  const Extended x = static_cast<Extended>(g + n);  // an angle in radians

  Circuit c{};
  c.b0 = bits[0];
  c.b1 = bits[1];
  c.b2 = bits[2];
  c.b3 = bits[3];
  c.b4 = bits[4];
  c.e = static_cast<Extended>(g % 2);
  c.A = Cos(x) * 1000 + 2000;
  c.B = Sin(x) * 1000 + 2000;
  c.K = (2 - Sin(x)) * 0.001L;
  c.M = (2 - Cos(x)) * 1e-9L;
  return c;
}

// The real form F(w).
Extended RealForm(const Circuit& c, Extended w) {
  const Extended A = c.A, B = c.B, K = c.K, M = c.M;
  const Extended u = c.b1 / (w * K) + (1 - c.b1) * w * M + c.b2 / B;
  const Extended v = c.b4 / (w * K) + (1 - c.b4) * w * M + c.e / B;
  const Extended P = c.b0 * B + (1 - c.b0) / u;
  const Extended Q = (1 - c.b0) * B + c.b0 / u;
  const Extended R = c.b3 * B + (1 - c.b3) / v;
  const Extended S = (1 - c.b3) * B + c.b3 / v;
  const Extended T1 = 1 / A + 1 / P + 1 / Q;
  const Extended T2 = 1 / Q + 1 / R + 1 / (S + B);
  return B / ((A * Q * T1 * T2 - A / Q) * (B + S));
}

TComplex Real(Extended r) {
  return {r, 0};
}

TComplex Reciprocal(TComplex z) {
  return CDiv(Real(1), z);
}

// factor * z, with `shift` then added to the real part.
TComplex ScaledAndShifted(Extended factor, TComplex z, Extended shift) {
  TComplex result = CMul(Real(factor), z);
  result.Re = result.Re + shift;
  return result;
}

// The complex form H(w).
TComplex ComplexForm(const Circuit& c, Extended w) {
  const Extended A = c.A, B = c.B, K = c.K, M = c.M;
  // The terms with b1 and b4 enter the imaginary parts with a minus sign.
  const TComplex Y1 = Reciprocal({c.b2 / B, -c.b1 / (w * K) + (1 - c.b1) * w * M});
  const TComplex Y2 = Reciprocal({c.e / B, -c.b4 / (w * K) + (1 - c.b4) * w * M});
  const TComplex P = ScaledAndShifted(1 - c.b0, Y1, c.b0 * B);
  const TComplex Q = ScaledAndShifted(c.b0, Y1, (1 - c.b0) * B);
  const TComplex R = ScaledAndShifted(1 - c.b3, Y2, c.b3 * B);
  const TComplex S = ScaledAndShifted(c.b3, Y2, (1 - c.b3) * B);
  const TComplex T1 = CAdd(CAdd(Real(1 / A), Reciprocal(P)), Reciprocal(Q));
  const TComplex V = CAdd(S, Real(B));
  const TComplex T2 = CAdd(Reciprocal(V), CAdd(Reciprocal(R), Reciprocal(Q)));
  const TComplex N = CDiv(Real(B), V);
  const TComplex Z = CSub(CMul(CMul(CMul(Real(A), Q), T1), T2), CDiv(Real(A), Q));
  return CDiv(N, Z);
}

}  // namespace

void SolveTopic29(int g, int n, TAnswers& answers) {
  const Circuit c = MakeCircuit(g, n);
  answers[0] = RealForm(c, 1000000) * 10000;
  const TComplex H = ComplexForm(c, 1000000);
  answers[1] = CAbs(H) * 10000;
  answers[2] = CArg(H) * 1000;
  answers[3] = RealForm(c, kW0) * 1000;
  answers[4] = (kK1 * 10000) * CAbs(ComplexForm(c, kW1));
  answers[5] = (kK2 * CAbs(ComplexForm(c, kW2))) * 10000;
}

}  // namespace ortan
