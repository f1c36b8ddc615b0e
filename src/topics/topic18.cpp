#include <cmath>

#include "numeric/elementary.h"
#include "numeric/rounding.h"
#include "topics/solvers.h"

namespace ortan {

namespace {

constexpr Extended kPi = 3.1415L;
// 6.283 and 9.4245 are the extended products, which equal the values nearest to those decimals.
constexpr Extended kTwoPi = 2 * kPi;
constexpr Extended kThreePi = 3 * kPi;
// The extended product lies one unit in the last place below the value nearest to 65.9715;
// the product is what the answers use.
constexpr Extended kZ = 21 * kPi;

}  // namespace

// Every value is computed before any answer is stored.
void SolveTopic18(int g, int n, TAnswers& answers) {
  const Extended A = static_cast<Extended>(2 * n + 15 + 2 * g) * kTwoPi;
  const Extended B = static_cast<Extended>(n * 8 * g + 5);
  const Extended E = static_cast<Extended>(2 * n + 3 * g);
  const Extended value1 = A * 2;
  const Extended value2 = static_cast<Extended>(8 * (2 * g + n)) / 2;
  const Extended value3 = n < 17 ? B * 2 / kThreePi : B * 8 / kZ;
  const Extended w = static_cast<Extended>(g + n) * kPi;
  const Extended value5 = std::fabs(Sin(w * 0.2L / 1)) * (12 * 2 / w);
  const Extended K = 0.625L / (kPi * kPi) + 0.25L;
  const Extended value4 = E * E * K;
  const Extended value6 = std::fabs(Sin(w * 0.2L / 2)) * (12 * 2 / w);

  answers[0] = RoundedAnswer(value1);
  answers[1] = RoundedAnswer(value2);
  answers[2] = RoundedAnswer(value3);
  answers[3] = RoundedAnswer(value4);
  answers[4] = RoundedAnswer(1000 * value5);
  answers[5] = RoundedAnswer(1000 * value6);
}

}  // namespace ortan
