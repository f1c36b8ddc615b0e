#include "numeric/elementary.h"
#include "numeric/rounding.h"
#include "numeric/stored_double.h"
#include "topics/solvers.h"

namespace ortan {

// A3, B3, D3 and E3 are kept as doubles (they are whole numbers, so exact); every expression
// runs in extended precision.
void SolveTopic3(int g, int n, TAnswers& answers) {
  const int p = (g + n) % 2;

  const StoredDouble A3 = 2 * (1 - 2 * p) * n + 120;
  const StoredDouble B3 = 3 * g + n + 10;
  const Extended C3 = Cos(1.2L * g) * (A3 * B3);
  answers[0] = RoundedAnswer(Sin(0.4L * n + g) * C3);

  const StoredDouble D3 = 2 * (1 - 2 * p) * n - 8 * g - 4 * n + 120;
  if (D3 > 180) {
    answers[1] = RoundedAnswer(D3 - 360);
  } else if (D3 < -180) {
    answers[1] = RoundedAnswer(D3 + 360);
  } else {
    answers[1] = RoundedAnswer(D3);
  }

  // Answers 3 and 4 are one and the same formula.
  answers[2] = RoundedAnswer(static_cast<Extended>(30 * g * n) * Cos(0.785L));
  answers[3] = answers[2];

  answers[4] = RoundedAnswer(
      (((static_cast<Extended>((1 - 2 * p) * n) / g + 40) * (g + n + 25)) * 0.18L) / 3.14L);

  const StoredDouble E3 = (g + 1) * (n + 2);
  if (E3 < 40) {
    answers[5] = RoundedAnswer(((320 + E3) * n) / 3);
  } else {
    answers[5] = RoundedAnswer(((E3 - 40) * n) / 3);
  }
}

}  // namespace ortan
