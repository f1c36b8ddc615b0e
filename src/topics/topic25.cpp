/*
 * Divides U1 to U3 of the solved ladder network, or the differences between neighbours, by
 * elements of R and stores these quotients and I0, scaled by a million and unrounded.
 */
#include "topics/ladder_network.h"
#include "topics/solvers.h"

namespace ortan {

void SolveTopic25(int g, int n, TAnswers& answers) {
  const LadderNetwork net = SolveLadderNetwork(g, n);
  const auto& R = net.R;

  const Extended I1 = net.U1 / R[2];
  const Extended I2 = (net.U1 - net.U2) / R[4];
  const Extended I3 = net.U2 / R[6];
  const Extended I4 = (net.U2 - net.U3) / R[8];
  const Extended I5 = net.U3 / R[10];

  answers[0] = net.I0 * 1000000;
  answers[1] = I1 * 1000000;
  answers[2] = I2 * 1000000;
  answers[3] = I3 * 1000000;
  answers[4] = I4 * 1000000;
  answers[5] = I5 * 1000000;
}

}  // namespace ortan
