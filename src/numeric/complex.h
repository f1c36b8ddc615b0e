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
// a / b by the textbook formula, without scaling. A zero divisor is not guarded: it raises the
// invalid-operation flag (0/0), or the division-by-zero flag when only the squared modulus
// underflows to zero.
TComplex CDiv(TComplex a, TComplex b);
Extended CAbs(TComplex z);
// The argument in (-pi/2, 3pi/2): the left half-plane adds pi to the arctangent, so the third
// quadrant lies between pi and 3pi/2. On the imaginary axis: pi/2 above, -pi/2 below, 0 at zero.
Extended CArg(TComplex z);

}  // namespace ortan
