#include "number_text/decimal_scaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>

namespace ortan {
namespace {

// Up to 10^27 the power of ten is an exact extended value and the processor's one rounded product
// or quotient is the correctly rounded result: the exact arithmetic must match it everywhere,
// denormal results and overflow included.
TEST(ScaleByPowerOfTenExactly, MatchesOneRoundedOperationWhereThePowerIsExact) {
  std::mt19937_64 random(20240611);
  std::uniform_int_distribution<int> binaryExponent(-16445, 16383);
  for (int trial = 0; trial < 2000; ++trial) {
    const auto mantissa = static_cast<Extended>(random() | std::uint64_t{1} << 63);
    const Extended value = std::ldexp(mantissa, binaryExponent(random) - 63);
    Extended power = 1;
    for (int exponent = 0; exponent <= 27; ++exponent) {
      const Extended product = value * power;
      const Extended quotient = value / power;
      const auto expectedProduct = std::isfinite(product) ? std::optional(product) : std::nullopt;
      EXPECT_EQ(ScaleByPowerOfTenExactly(value, exponent), expectedProduct)
          << std::hexfloat << value << " e" << exponent;
      EXPECT_EQ(ScaleByPowerOfTenExactly(value, -exponent), quotient)
          << std::hexfloat << value << " e-" << exponent;
      power *= 10;
    }
  }
}

TEST(ScaleByPowerOfTen, BoundsOfTheExtendedRange) {
  const Extended largest = std::numeric_limits<Extended>::max();
  const Extended smallest = std::numeric_limits<Extended>::denorm_min();
  const Extended infinity = std::numeric_limits<Extended>::infinity();
  struct Case {
    Extended value;
    std::int64_t exponent;
    std::optional<Extended> scaled;
  };
  const Case cases[] = {
      {0.0L, 1'000'000, 0.0L},
      {0.0L, -1'000'000, 0.0L},
      {1.0L, -1'000'000, 0.0L},
      {1.0L, 1'000'000, std::nullopt},
      {largest, 0, largest},
      {largest, 1, std::nullopt},
      {smallest, 9900, std::nullopt},
      {smallest, 4951, 0xE.94AF2FA351A6C4Bp-2L},  // 2^-16445·10^4951, from the reference script
      {smallest, -1, 0.0L},
      {largest, -9900, 0.0L},
      {infinity, 0, std::nullopt},
      {infinity, -100, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScaleByPowerOfTen(c.value, c.exponent), c.scaled)
        << std::hexfloat << c.value << " e" << c.exponent;
  }
}

}  // namespace
}  // namespace ortan
