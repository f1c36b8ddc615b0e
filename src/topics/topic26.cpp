/*
 * Reports U1, U2 and U3 of the solved ladder network times 1000, then U * U / R for each times a
 * million, all unrounded.
 */
#include "topics/ladder_network.h"
#include "topics/solvers.h"

namespace ortan {

void SolveTopic26(int g, int n, TAnswers& answers) {
  const LadderNetwork net = SolveLadderNetwork(g, n);
  const auto& R = net.R;

  const Extended I1 = net.U1 / R[2];
  const Extended I3 = net.U2 / R[6];
  const Extended I5 = net.U3 / R[10];

  answers[0] = net.U1 * 1000;
  answers[1] = net.U2 * 1000;
  answers[2] = net.U3 * 1000;
  answers[3] = (net.U1 * 1000000) * I1;
  answers[4] = (net.U2 * 1000000) * I3;
  answers[5] = (net.U3 * 1000000) * I5;
}

}  // namespace ortan
