#pragma once

#include <array>

#include "numeric/elementary.h"
#include "numeric/extended.h"

namespace ortan {

// The network shared by topics 25 and 26: eleven values R1..R11 built from g and n, combined in
// pairs, in series and in proportion under five switch bits of n.
struct LadderNetwork {
  std::array<Extended, 12> R;  // R[1] .. R[11]; R[0] is unused so the indices read as written
  Extended G5, S45, P345, S2345;
  Extended I0, U1, U2, U3;
};

inline LadderNetwork SolveLadderNetwork(int g, int n) {
  int d = n <= 31 ? n : n - 32;
  int b[5];
  for (int& bit : b) {
    bit = d % 2;
    d = d / 2;
  }

  LadderNetwork net{};
  auto& R = net.R;
  for (int k = 1; k <= 11; ++k) R[k] = (Sin(static_cast<Extended>(k * g + n)) + 1.2L) * 1000;

  // A set bit switches the second member of its pair off; the pairing is not in bit order.
  const auto pair = [](Extended first, int bit, Extended second) {
    return 1 / (1 / first + static_cast<Extended>(1 - bit) / second);
  };
  const Extended G1 = pair(R[2], b[1], R[3]);
  const Extended G2 = pair(R[4], b[0], R[5]);
  const Extended G3 = pair(R[6], b[3], R[7]);
  const Extended G4 = pair(R[8], b[2], R[9]);
  net.G5 = pair(R[10], b[4], R[11]);

  net.S45 = G4 + net.G5;
  net.P345 = G3 * net.S45 / (G3 + net.S45);
  net.S2345 = G2 + net.P345;
  const Extended P = G1 * net.S2345 / (G1 + net.S2345);
  net.I0 = 10 / (R[1] + P);
  net.U1 = net.I0 * P;
  net.U2 = (net.U1 / net.S2345) * net.P345;
  net.U3 = net.U2 * net.G5 / net.S45;
  return net;
}

}  // namespace ortan
