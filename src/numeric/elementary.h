#pragma once

// The elementary functions of the reference answers, the same bits on every platform: each
// returns its argument's exact value rounded to the nearest extended number (ties to even).
// Faults come from real floating-point operations, so the fault guard sees them: FE_INVALID for
// Ln of a negative number and Sin/Cos of an infinity, FE_DIVBYZERO for Ln(0), FE_OVERFLOW for
// Exp beyond the range. A NaN argument gives a NaN and no flag.

#include "numeric/extended.h"

namespace ortan {

Extended Sin(Extended x);
Extended Cos(Extended x);
Extended Exp(Extended x);
Extended Ln(Extended x);
Extended ArcTan(Extended x);
// The x87 square root instruction, correctly rounded; FE_INVALID for a negative argument.
Extended Sqrt(Extended x);

}  // namespace ortan
