/*
 * Computes six answers from g and n with closed formulas steered by the bits of k. b0 and b1
 * choose the constants, b1 also decides whether b3 or b2 becomes beta, and beta settles whether U
 * is built on 1 - x or on x. The order matters: D is needed for tau, tau for x, and x for nearly
 * all that follows. Two sets of results are computed each time, and b4 selects the one reported.
 */
#include "numeric/elementary.h"
#include "numeric/rounding.h"
#include "topics/solvers.h"

namespace ortan {

namespace {

// The extended value nearest to 10000/9 (1111.1111111111111112).
constexpr Extended kL = 10000.0L / 9;

// k must not be negative. For k = 13 and i = 2, 13 / 4 = 3 and 3 % 2 = 1.
int Bit(int k, int i) {
  return (k / (1 << i)) % 2;
}

}  // namespace

void SolveTopic20(int g, int n, TAnswers& answers) {
  // Subtracting 31 flips the parity: n = 32 gives k = 1, so s is -1 although n is even.
  const int k = n < 32 ? n : n - 31;
  const int b0 = Bit(k, 0);
  const int b1 = Bit(k, 1);
  const int b2 = Bit(k, 2);
  const int b3 = Bit(k, 3);
  const int b4 = Bit(k, 4);
  const int s = 1 - 2 * b0;
  const int beta = b1 == 0 ? b3 : b2;
  const int sigma = 1 - 2 * beta;

  // For odd k the quotient and product are each rounded, so E can miss g + 15 by one unit.
  const Extended E =
      b0 == 0 ? static_cast<Extended>(g + 15) : static_cast<Extended>(15 + g) / 1000 * 1000;
  const Extended F0 = b0 == 0 ? 2000.0L : 1000.0L;
  const Extended Pa = static_cast<Extended>((s + 3) * 2000) / g;
  const Extended Pb = static_cast<Extended>((3 - s) * 1000) / g;
  const Extended T = static_cast<Extended>(100 * n + 200 * g) * 0.000001L;
  const Extended R = b1 == 0 ? Pa : Pb;
  const Extended D = F0 + R;
  Extended tau;
  if (b1 == 0) {
    tau = beta == 0 ? (static_cast<Extended>(n) / 10 + 5) / D
                    : D * ((4 - static_cast<Extended>(n) / 20) / 1000000);
  } else {
    tau = beta == 0 ? static_cast<Extended>(g + 3) / D
                    : D * ((static_cast<Extended>(n) / 20 + 1) / 1000000);
  }

  const Extended x = Exp((-T) / tau);

  const Extended A = x * ((sigma * E) / D);
  const Extended U = beta == 0 ? (1 - x) * (E / D) : x * (E / D);
  // For beta = 1, E - U * D equals (1 - x) * E, so both forms have the size x * (1 - x) * E / D
  // and differ only in sign.
  const Extended W = beta == 0 ? x * U : x * (-((E - U * D) / D));

  Extended B;
  Extended V;
  Extended Y;
  if (b1 == 0 && beta == 0) {
    B = x * (-E);
    V = x * E;
    Y = x * (-(E - V));
  } else if (b1 == 0) {
    B = x * E;
    V = (1 - x) * E;
    Y = x * V;
  } else if (beta == 0) {
    B = x * ((Pb / (F0 + Pb)) * E);
    V = (1 - x) * ((E * Pb) / D);
    Y = x * (U * Pb);
  } else {
    B = x * (((-Pb) / (F0 + Pb)) * E);
    V = x * ((E * Pb) / D);
    Y = x * (-(((E - D * U) * Pb) / D));
  }

  const Extended h1 = static_cast<Extended>(30 - 2 * g);
  const Extended h5 = 1000;
  const Extended h7 = (static_cast<Extended>(g + 6) - static_cast<Extended>(n) / 8) * 1000;
  const Extended h8 = (g + static_cast<Extended>(n) / 2) * 1000;
  const Extended h9 = (10 - static_cast<Extended>(n) / 5) / 1000000;
  Extended Z;
  // Both forms move between h1 * h8 / (h5 + h7 + h8) and h1 * h8 / (h5 + h8) as their exponential
  // decays: this one from the first to the second, the other the opposite way.
  if (b0 == 0) {
    const Extended x2 = Exp((-T * (h5 + h8)) / ((h5 * h9) * h8));
    Z = (1 - x2 * (h7 / ((h5 + h7) + h8))) * ((h1 * h8) / (h5 + h8));
  } else {
    const Extended x3 = Exp((-T * ((h5 + h7) + h8)) / (((h5 + h7) * h8) * h9));
    Z = (1 / (h5 + h8) - (1 - x3) * (1 / (h5 + h8) - 1 / ((h5 + h7) + h8))) * (h1 * h8);
  }

  const Extended H = Ln(kL) * ((((s * n) / 5.0L + 12) * g) * 5);

  answers[0] = b4 == 0 ? RoundedAnswer(A * 1000000) : RoundedAnswer(B * 1000);
  answers[1] = RoundedAnswer(tau * 1000000);
  answers[2] = b4 == 0 ? RoundedAnswer(U * 1000000) : RoundedAnswer(V * 1000);
  answers[3] = b4 == 0 ? RoundedAnswer(W * 1000000) : RoundedAnswer(Y * 1000);
  answers[4] = RoundedAnswer(Z * 1000);
  answers[5] = RoundedAnswer(H);
}

}  // namespace ortan
