/*
 * Judges an answer by two margins; the relative one is wider only beyond |f| = 100.
 */
#include "checker/tolerance.h"

#include <cmath>

namespace ortan {

bool IsAnswerCorrect(Extended a, Extended f) {
  const Extended d = std::fabs(f - a);
  // For f = 200 the margin is 4, so 203 passes and 205 does not.
  if (d < 0.02L * std::fabs(f)) return true;
  return d < 2.0f;
}

}  // namespace ortan
