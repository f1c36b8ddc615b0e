#pragma once

#include <cstdint>
#include <optional>

#include "numeric/extended.h"

namespace ortan {

// value·10^exponent rounded once to the nearest extended value (ties to even) for a finite
// value >= 0, denormal results included and anything below half the smallest denormal giving 0.
// Empty when the rounded result lies beyond the largest finite extended value, or when value is
// not finite.
std::optional<Extended> ScaleByPowerOfTen(Extended value, std::int64_t exponent);

// The same through exact integer arithmetic at every exponent; ScaleByPowerOfTen takes a
// shortcut with the same result where the power of ten itself is an exact extended value.
std::optional<Extended> ScaleByPowerOfTenExactly(Extended value, std::int64_t exponent);

}  // namespace ortan
