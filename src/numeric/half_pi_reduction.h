#pragma once

#include <optional>

#include "numeric/double_extended.h"

namespace ortan::elementary {

// x = quadrant * pi/2 + r modulo 2 pi, with |r| <= pi/4.
struct QuadrantAndRest {
  unsigned quadrant;
  DoubleExtended r;
};

// Payne and Hanek's reduction in integer arithmetic, exact to about 2^-128 relative for every
// finite x >= 0, however large or close to a multiple of pi/2.
QuadrantAndRest ReduceByHalfPi(Extended x);

// Cody and Waite's reduction, exact to about 2^-130 absolute, for 0 <= x < 2^20; nothing beyond,
// or when the rest is so small (x so close to a multiple of pi/2) that this error would matter.
std::optional<QuadrantAndRest> ReduceByHalfPiQuickly(Extended x);

}  // namespace ortan::elementary
