/*
 * Checks that Round turns an Extended into a 64-bit integer with ties going to the even neighbour,
 * and that a value without a 64-bit result ends in a FloatingPointError when the call runs under
 * the fault guard.
 */
#include "numeric/rounding.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numeric/fp_guard.h"
#include "numeric/guarded_call.h"

namespace ortan {
namespace {

TEST(Round, TiesGoToEven) {
  const struct {
    Extended x;
    std::int64_t rounded;
  } cases[] = {
      {0.5L, 0},
      {1.5L, 2},
      {2.5L, 2},
      {-0.5L, 0},
      {-1.5L, -2},
      {-2.5L, -2},
      {2.4999L, 2},
      {2.5001L, 3},
      {1e18L, 1000000000000000000},
      {-7.0L, -7},
      {9223372036854774784.0L, 9223372036854774784},
  };
  for (const auto& c : cases) EXPECT_EQ(Round(c.x), c.rounded) << static_cast<double>(c.x);
}

TEST(Round, BeyondTheInt64RangeIsAnInvalidOperation) {
  // The first two values lie one past each end of the range, at 2^63 and -2^63 - 1; a 64-bit
  // mantissa holds both exactly.
  for (const Extended x :
       {9223372036854775808.0L, -9223372036854775809.0L, 1e30L, static_cast<Extended>(NAN)}) {
    try {
      Guarded([&] { return Round(x); });
      ADD_FAILURE() << "no fault for " << static_cast<double>(x);
    } catch (const FloatingPointError& e) {
      EXPECT_STREQ(e.what(), kInvalidOperationMessage);
    }
  }
  // -2^63 itself fits.
  EXPECT_EQ(Guarded([] { return Round(-9223372036854775808.0L); }), INT64_MIN);
}

}  // namespace
}  // namespace ortan
