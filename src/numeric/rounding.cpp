#include "numeric/rounding.h"

#include <cmath>

namespace ortan {

std::int64_t Round(Extended x) {
  // llrint rounds in the current mode, which is always round-to-nearest-even here, and raises
  // FE_INVALID for results outside the int64 range.
  return std::llrint(x);
}

Extended RoundedAnswer(Extended x) {
  return static_cast<Extended>(Round(x));
}

}  // namespace ortan
