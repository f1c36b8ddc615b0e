#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

#include "numeric/extended.h"

namespace ortan {

// A relative tolerance of a few units in the last place, for answers into which sin, cos, exp
// or ln enter: the library's functions may differ from the reference's in the last bits.
inline constexpr Extended kFewUnitsInTheLastPlace = 8 * std::numeric_limits<Extended>::epsilon();

// Whether `actual` lies within relative * |expected| of `expected`, compared in extended
// precision (the gtest float macros would round both to double first).
inline testing::AssertionResult ExtendedNear(Extended actual, Extended expected,
                                             Extended relative) {
  const Extended difference = std::fabs(actual - expected);
  if (difference <= std::fabs(expected) * relative) return testing::AssertionSuccess();
  std::ostringstream message;
  message << std::setprecision(21) << actual << " differs from " << expected << " by "
          << difference / std::fabs(expected) << " relative";
  return testing::AssertionFailure() << message.str();
}

}  // namespace ortan
