#include <numbers>

#include "numeric/elementary.h"
#include "numeric/rounding.h"
#include "topics/solvers.h"

namespace ortan {

namespace {

// The topic's degree conversions use 3.14, not pi: the product first, then the division.
Extended DegreesToRadians(Extended degrees) {
  return degrees * 3.14L / 180;
}
Extended RadiansToDegrees(Extended radians) {
  return radians * 180 / 3.14L;
}

// 2 pi of answer 1 is full precision, unlike the 3.14 of the degree conversions.
constexpr Extended kTwoPi = std::numbers::pi_v<Extended> * 2;
// The extended quotient, one unit in the last place away from the value nearest to 157/300.
constexpr Extended kC6 = 3.14L / 6;

// The five switch bits of answers 4 and 5, b0 the least significant bit of k.
struct SwitchBits {
  int b0, b1, b2, b3, b4;
};

SwitchBits SwitchBitsOf(int n) {
  int k = n < 32 ? n : n - 31;
  int bits[5];
  for (int& bit : bits) {
    bit = k % 2;
    k = k / 2;
  }
  return {bits[0], bits[1], bits[2], bits[3], bits[4]};
}

// The two components of the sum whose magnitude is answer 4 or answer 5.
struct Components {
  Extended X, Y;
};

Components ComposeAnswer4(int g, int n, int s, int t, const SwitchBits& b) {
  const Extended F = (g - t) * 0.1L * (45 - n);
  const Extended P1 = Cos((t * 3.14L) / 3) * (150 - 3 * n);
  const Extended Q1 = Sin((t * 3.14L) / 3) * (150 - 3 * n);
  const Extended angle = DegreesToRadians(120 - 20 * g);
  const Extended P2 = Cos(angle) * (300 - 5 * s * n);
  const Extended Q2 = Sin(angle) * (300 - 5 * s * n);

  Extended X4 = -F * (180 * b.b3 - 220 * b.b1 - 160 * b.b4 - 10);
  X4 = b.b2 * P2 + X4 - (1 - b.b2) * P2 + (1 - b.b0) * P1;
  Extended Y4 = -F * (170 * b.b3 + 230 * b.b4 + 100);
  Y4 = b.b2 * Q2 + Y4 - (1 - b.b2) * Q2 + (1 - b.b0) * Q1;
  return {X4, Y4};
}

// The values answer 5's sum is built from, set by the solver before composing it.
struct Answer5Terms {
  Extended U, V, W, Z, H, J, L;
};

Components ComposeAnswer5(int g, const SwitchBits& b, const Answer5Terms& terms) {
  const auto& [U, V, W, Z, H, J, L] = terms;
  const int d = 1 - b.b4 * (g + 1);

  Extended X5 = b.b0 * U - U * 2 * (1 - b.b0) + W * 2 * b.b1 - (1 - b.b1) * W;
  X5 = X5 + H * 2 * b.b2 - (1 - b.b2) * H + (g - J) * (1 - b.b3) - b.b3 * J;
  X5 = X5 / d;
  Extended Y5 = b.b0 * V - V * 2 * (1 - b.b0) + Z * 2 * b.b1;
  Y5 = Y5 - (1 - b.b1) * Z - (1 - b.b3) * L - b.b3 * L;
  Y5 = Y5 / d;
  return {X5, Y5};
}

}  // namespace

void SolveTopic7(int g, int n, TAnswers& answers) {
  const int p = (g + n) % 2;
  const int s = 1 - 2 * (n % 2);
  const int t = 1 - 2 * (g % 2);

  const Extended A1 = g + n + 60;
  const Extended R1 = 50 * Sqrt(Cos(DegreesToRadians(s * n + 10 + g)));
  const Extended C1 = 600 - (1 - 2 * p) * n * g;
  const Extended D1 = kTwoPi * R1 - 1000000 / (kTwoPi * C1);
  const Extended M1 = Sqrt(A1 * A1 + D1 * D1);
  const Extended phi1 = RadiansToDegrees(ArcTan(D1 / A1));
  const Extended T1 = (g + 2) / M1;
  const std::int64_t r = Round(T1 * 1000 * phi1);
  // Answer 1 is never positive: minus the magnitude of r.
  answers[0] = static_cast<Extended>(phi1 >= 0 ? -r : r);

  const Extended A2 = 2 * (1 - 2 * p) * (g + n) + 200;
  const Extended E2 = 200 - n - g * g;
  const Extended C2 = Sin(DegreesToRadians(n + 20 + g)) * 500;
  const Extended D2 = 50000 / (3.14L * E2) - 0.0628L * C2;
  const Extended X2 = 1000 / A2;
  const Extended M2 = Sqrt(X2 * X2 + D2 * D2);
  const Extended phi2 = RadiansToDegrees(ArcTan(-D2 / X2));
  const Extended K2 = 200000 / M2;
  answers[1] = RoundedAnswer(Sin(DegreesToRadians(5 * g - phi2)) * K2);

  const Extended Q3 = s * 0.2L * n * g + 200;
  const Extended A3 = n * g + 200;
  const Extended E3 = 600 - n * g;
  const Extended M3 = Sqrt((1000 / E3) * (1000 / E3) + (1000 / A3) * (1000 / A3));
  const Extended psi3 = ArcTan(A3 / E3);  // radians, used as they are
  answers[2] = RoundedAnswer(Cos(psi3) * (Q3 * M3));

  const SwitchBits bits = SwitchBitsOf(n);
  const auto [X4, Y4] = ComposeAnswer4(g, n, s, t, bits);
  answers[3] = RoundedAnswer(Sqrt(X4 * X4 + Y4 * Y4));

  const Answer5Terms terms{
      .U = Cos(0.785L) * ((14 - g) * 0.01L * n),
      .V = Sin((t * 3.14L) / 4) * ((14 - g) * 0.01L * n),
      .W = Cos(kC6) * (g * 0.02L * g),
      .Z = Sin(-kC6) * (g * 0.02L * g),
      .H = n * 0.01L,
      .J = (14 - g) * 0.3L,
      .L = n * (-0.01L),
  };
  const auto [X5, Y5] = ComposeAnswer5(g, bits, terms);
  answers[4] = RoundedAnswer(Sqrt(X5 * X5 + Y5 * Y5) * 1000);

  const Extended C6 = 5 * (1 - 2 * p) * (4 * g + n) + 600;
  answers[5] = RoundedAnswer(20000 / (0.0394384L * C6));
}

}  // namespace ortan
