/*
 * Computes six answers in three largely separate stretches: X1 to G give the first three and the
 * fifth, the switch bits with H to P the fourth, and Q to T the sixth. Intermediate results are
 * kept as StoredDouble, so splitting or merging an expression can change the last digits.
 */
#include <array>

#include "numeric/elementary.h"
#include "numeric/rounding.h"
#include "numeric/stored_double.h"
#include "topics/solvers.h"

namespace ortan {

namespace {

// The switch bits b0..b4 of k, taken from the highest power of two down.
std::array<int, 5> SwitchBits(int k) {
  std::array<int, 5> bits{};
  // Subtracting greedily from 16 down needs k below 32: k = 13 gives up 8, 4 and 1, which sets b3,
  // b2 and b0.
  for (int i = 4; i >= 0; --i) {
    // The power of two is formed through exp and ln and then rounded, which makes it exact.
    const auto power = static_cast<int>(Round(Exp(i * Ln(2.0L))));
    if (k - power >= 0) {
      bits[static_cast<std::size_t>(i)] = 1;
      k -= power;
    }
  }
  return bits;
}

}  // namespace

void SolveTopic4(int g, int n, TAnswers& answers) {
  const int p = (g + n) % 2;
  const int q = n % 2;
  const auto b = SwitchBits(n < 32 ? n : n - 31);

  const StoredDouble X1 = 0.5L * ((n - 20) * (n - 20)) + (100 * g + 300);
  const StoredDouble X2 = 800 - (10 * n) * (1 - 2 * p);
  const StoredDouble X3 = 100 - (1 - 2 * p) * n;
  const StoredDouble X4 = X2 - 1000 / X3;
  // s is never 0, so s * Z further down gives back the root without its sign.
  const int s = X4 >= 0 ? 1 : -1;
  const StoredDouble Z = s * Sqrt(X1 * X1 + X4 * X4);
  answers[0] = RoundedAnswer(Z);
  answers[1] = RoundedAnswer(X2);
  const StoredDouble F = 200000 / (s * Z);
  answers[2] = RoundedAnswer(F);
  const StoredDouble G = (10000 / (X2 + X4)) * 100;
  answers[4] = RoundedAnswer(G);

  const StoredDouble H = 0.1L * g + 1;
  const StoredDouble I = n + 10;
  const StoredDouble J = n + 1;
  const StoredDouble K = 900 - 10 * n;
  const StoredDouble L = 4 * (1 - 2 * q) * n + 350;
  const StoredDouble M = (b[2] * I + 2 * b[3] * I) - b[4] / J;
  const StoredDouble N = b[0] * H + 2 * b[1] * H;
  // N is zero when b0 and b1 are both 0, as for k = 4, and M / N must then not be formed.
  if (N == 0) {
    answers[3] = 0;
  } else {
    const StoredDouble phi = ArcTan(M / N);
    if (q == 0) {
      const StoredDouble O = Sqrt((N + H) * (N + H) + M * M);
      const StoredDouble P = K / O;
      answers[3] = RoundedAnswer(Cos(phi) * P);
    } else {
      answers[3] = RoundedAnswer(Cos(phi) * L);
    }
  }

  const StoredDouble Q = 2 * n + 70;
  const StoredDouble R = n + 180;
  const StoredDouble S = 0.1L * g + 0.8L;
  const StoredDouble T = Sqrt(R * R - (Q * Q) * 2) / (0.314L * S);
  answers[5] = RoundedAnswer((T * R) / (Sqrt(2.0L) * Q));
}

}  // namespace ortan
