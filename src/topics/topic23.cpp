#include "numeric/elementary.h"
#include "numeric/rounding.h"
#include "numeric/stored_double.h"
#include "topics/solvers.h"

namespace ortan {

namespace {

struct Coefficients {
  StoredDouble A, B, H, K, M, Q;
};

// X1..X4 of one row of the switch-bit table.
struct Values {
  StoredDouble X1, X2, X3, X4;
};

// The rows with b2 = 0. Their b0 = 0 and b0 = 1 forms differ only in the load R: B for even n,
// Y for odd n.
Values RowWithoutB2(int b4, StoredDouble R, const Coefficients& c) {
  const auto& [A, B, H, K, M, Q] = c;
  if (b4 == 0) {
    const StoredDouble X1 = (H + K) * R * M;
    const StoredDouble X2 = R;
    const StoredDouble X3 = (A * R + (A + R) * (H + K)) * M;
    const StoredDouble X4 = A + R;
    return {X1, X2, X3, X4};
  }
  const StoredDouble X1 = R * Q;
  const StoredDouble X2 = (H + K) * R;
  const StoredDouble X3 = (A + R) * Q;
  const StoredDouble X4 = A * R + (A + R) * (H + K);
  return {X1, X2, X3, X4};
}

// The rows with b2 = 1.
Values RowWithB2(int b4, int b0, const Coefficients& c) {
  const auto& [A, B, H, K, M, Q] = c;
  // F is evaluated anew wherever it occurs, never stored.
  const auto F = [B = B, H = H, K = K] { return (B + K) * H + B * K; };

  if (b4 == 0 && b0 == 0) {
    const StoredDouble X1 = F() * M;
    const StoredDouble X2 = B + H;
    const StoredDouble X3 = (B + K) * A * M + X1;
    const StoredDouble X4 = X2 + A;
    return {X1, X2, X3, X4};
  }
  if (b4 == 0) {
    const StoredDouble X1 = F() * 3000 * M;
    const StoredDouble X2 = (B + H) * 3000;
    const StoredDouble X3 = ((A + 3000) * F() + A * 3000 * (B + K)) * M;
    const StoredDouble X4 = (A + 3000) * (B + H) + A * 3000;
    return {X1, X2, X3, X4};
  }
  if (b0 == 0) {
    const StoredDouble X1 = (B + H) * Q;
    const StoredDouble X2 = F();
    const StoredDouble X3 = A * Q + X1;
    const StoredDouble X4 = (B + K) * A + X2;
    return {X1, X2, X3, X4};
  }
  const StoredDouble X1 = (B + H) * 3000 * Q;
  const StoredDouble X2 = 3000 * H * (B + K) + 3000 * B * K;
  const StoredDouble X3 = ((A + 3000) * (B + H) + A * 3000) * Q;
  const StoredDouble X4 = (A + 3000) * (B + K) * H + (A + 3000) * B * K + A * 3000 * (B + K);
  return {X1, X2, X3, X4};
}

// The candidate X1..X4 of both rows that b2 and b4 select, for b0 = 0 and for b0 = 1.
struct CandidateRows {
  Values even_n, odd_n;
};

CandidateRows CandidatesOf(int b2, int b4, const Coefficients& c) {
  if (b2 == 1) return {RowWithB2(b4, 0, c), RowWithB2(b4, 1, c)};
  const StoredDouble Y = (c.B * 3000) / (c.B + 3000);
  return {RowWithoutB2(b4, c.B, c), RowWithoutB2(b4, Y, c)};
}

}  // namespace

void SolveTopic23(int g, int n, TAnswers& answers) {
  // Bits 0, 2, 3 and 4 of n; bit 5 (n >= 32) is not used.
  const int b0 = n % 2;
  const int b2 = (n / 4) % 2;
  const int b3 = (n / 8) % 2;
  const int b4 = (n / 16) % 2;
  const int s = 1 - 2 * b0;

  const StoredDouble V = static_cast<Extended>(s * n) / 2 + 30;
  const StoredDouble W = (g + 12) * 10000;
  const StoredDouble A = (s * g + 20) * 100;
  const StoredDouble B = (50 - n) * 100;
  StoredDouble H = (15 - static_cast<Extended>(s * g) / 1.5L) * 100;
  H = b3 * H;
  const StoredDouble K = (static_cast<Extended>(s * n) / 20 + 3) * 1000;
  const StoredDouble M = static_cast<Extended>(2 * n + 60) / 1000000000;
  const StoredDouble Q = g * 1.5L;

  // The candidates of both b0 rows are computed; the set matching b0 is kept.
  const CandidateRows candidates = CandidatesOf(b2, b4, Coefficients{A, B, H, K, M, Q});
  const auto [X1, X2, X3, X4] = b0 == 0 ? candidates.even_n : candidates.odd_n;

  answers[0] = RoundedAnswer(1000 * X1 / X3);

  const StoredDouble t1 = (50 - static_cast<Extended>(n) / 2) / 1000000;
  const Extended E1 = Exp(-W * t1) * ((X2 - W * X1) / (X4 - W * X3));
  answers[1] = RoundedAnswer(
      (E1 - Exp((-X4 / X3) * t1) * (((X2 * X3 - X1 * X4) / X3) / (X4 - W * X3))) * (V * 1000));

  answers[2] = RoundedAnswer((V * 1000) * X1 / X3);
  answers[3] = RoundedAnswer(3 * X4 / X3);

  const StoredDouble t2 = static_cast<Extended>((1 - b0) * n + 60) / 1000000;
  answers[4] = RoundedAnswer(
      ((1 - Exp(((-X4 * t2) / X3) / 2)) * ((X1 / X4) * (X2 / X1 - X4 / X3)) + X1 / X3) *
      (V * 1000));

  const Extended E2 = Exp((-0.2L * X4 * t2) / X3);
  answers[5] = RoundedAnswer((E2 - Exp((-1.2L * X4 * t2) / X3)) *
                             (((V * 1000) * X1 / X4) * (X2 / X1 - X4 / X3)));
}

}  // namespace ortan
