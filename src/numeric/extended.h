#pragma once

#include <limits>

namespace ortan {

// The reference answers are defined in the 80-bit extended format (64-bit mantissa). On x86-64
// with GCC or Clang that is `long double`; anything else would silently change the answers.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 extended type with a 64-bit mantissa");

using Extended = long double;

}  // namespace ortan
