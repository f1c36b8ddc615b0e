#pragma once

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

}  // namespace ortan::elementary
