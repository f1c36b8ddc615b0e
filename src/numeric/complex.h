#pragma once

#include "numeric/extended.h"

namespace ortan {

// A complex number with extended-precision parts. The routines take their operands by value, so
// a caller may store a result over one of its operands.
struct TComplex {
  Extended Re;
  Extended Im;
};

TComplex CAdd(TComplex a, TComplex b);
TComplex CSub(TComplex a, TComplex b);
TComplex CMul(TComplex a, TComplex b);
// a / b. A zero divisor raises the division-by-zero (or invalid-operation) flag.
TComplex CDiv(TComplex a, TComplex b);
Extended CAbs(TComplex z);
// The argument in (-pi/2, 3pi/2): the left half-plane adds pi to the arctangent.
Extended CArg(TComplex z);

}  // namespace ortan
