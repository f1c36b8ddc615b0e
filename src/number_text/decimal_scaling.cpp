#include "number_text/decimal_scaling.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "number_text/big_unsigned.h"

namespace ortan {

namespace {

// 10^0 .. 10^27, every one exact in the 64-bit mantissa.
constexpr int kMaxExactPower = 27;
constexpr auto kPowersOfTen = [] {
  std::array<Extended, kMaxExactPower + 1> powers{};
  powers[0] = 1;
  for (int i = 1; i <= kMaxExactPower; ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

constexpr int kMantissaBits = 64;
// The weight of the last mantissa bit of the denormals and of the smallest normal numbers.
constexpr std::int64_t kLowestBitWeight = -16445;
// Every finite extended value is below 2^kOverflowBit.
constexpr std::int64_t kOverflowBit = 16384;
// Every finite value > 0 lies in [10^-4951, 10^4933), so beyond this exponent the result is
// surely 0 or surely too large, and the exact arithmetic stays bounded.
constexpr std::int64_t kExponentBeyondRange = 9900;
// A quotient of at least 66 bits carries the 64 mantissa bits and the rounding bit; the remainder
// tells whether anything lies below.
constexpr std::int64_t kQuotientBits = 67;

std::int64_t BitWidth(std::uint64_t bits) {
  return static_cast<std::int64_t>(std::bit_width(bits));
}

// The value of q·2^scale, plus a positive amount below 2^scale when `inexact`, rounded to
// nearest-even on the extended grid; empty when that rounds up to 2^16384 or beyond. An inexact q
// must have more than 65 bits, so that the rounding bit is one of its own.
std::optional<Extended> RoundToExtended(const BigUnsigned& q, std::int64_t scale, bool inexact) {
  const std::int64_t lowestBit = std::max(scale + q.BitLength() - kMantissaBits, kLowestBitWeight);
  const std::int64_t dropped = lowestBit - scale;
  std::uint64_t mantissa = 0;
  bool roundUp = false;
  if (dropped <= 0) {
    mantissa = q.BitsFrom(0) << -dropped;  // q fits the mantissa: exact
  } else {
    mantissa = q.BitsFrom(dropped);
    const bool half = q.TestBit(dropped - 1);
    const bool belowHalf = inexact || q.AnyBitBelow(dropped - 1);
    roundUp = half && (belowHalf || (mantissa & 1) != 0);
  }
  std::int64_t weight = lowestBit;
  if (roundUp && ++mantissa == 0) {  // carried out of the 64 bits
    mantissa = std::uint64_t{1} << (kMantissaBits - 1);
    ++weight;
  }
  if (weight + BitWidth(mantissa) > kOverflowBit) return std::nullopt;
  return std::ldexp(static_cast<Extended>(mantissa), static_cast<int>(weight));
}

}  // namespace

std::optional<Extended> ScaleByPowerOfTenExactly(Extended value, std::int64_t exponent) {
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0 || exponent < -kExponentBeyondRange) return Extended{0};
  if (exponent > kExponentBeyondRange) return std::nullopt;

  // value = mantissa·2^scale exactly, with a 64-bit mantissa.
  int binaryExponent = 0;
  const Extended fraction = std::frexp(value, &binaryExponent);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, kMantissaBits));
  const std::int64_t scale = binaryExponent - kMantissaBits;

  // 10^k = 5^k·2^k: the power of two only moves the scale.
  if (exponent >= 0) {
    BigUnsigned product(mantissa);
    product.MultiplyByPowerOfFive(exponent);
    return RoundToExtended(product, scale + exponent, false);
  }

  // Divide mantissa·2^shift by 5^-k, with the shift chosen for a quotient of kQuotientBits bits
  // (at least kQuotientBits - 1), one quotient bit per step after the bits that give none.
  BigUnsigned divisor(1);
  divisor.MultiplyByPowerOfFive(-exponent);
  const std::int64_t shift = divisor.BitLength() - BitWidth(mantissa) + kQuotientBits - 1;
  BigUnsigned numerator(mantissa);
  numerator.ShiftLeft(shift);
  BigUnsigned remainder = numerator;
  remainder.ShiftRight(kQuotientBits);  // now below the divisor
  BigUnsigned quotient(0);
  for (std::int64_t bit = kQuotientBits - 1; bit >= 0; --bit) {
    remainder.ShiftLeft(1);
    if (numerator.TestBit(bit)) remainder.SetLowestBit();
    quotient.ShiftLeft(1);
    if (remainder >= divisor) {
      remainder.Subtract(divisor);
      quotient.SetLowestBit();
    }
  }
  return RoundToExtended(quotient, scale + exponent - shift, !remainder.IsZero());
}

std::optional<Extended> ScaleByPowerOfTen(Extended value, std::int64_t exponent) {
  if (exponent < -kMaxExactPower || exponent > kMaxExactPower) {
    return ScaleByPowerOfTenExactly(value, exponent);
  }
  // An exact power of ten and one rounded operation.
  const Extended scaled = exponent >= 0 ? value * kPowersOfTen[static_cast<std::size_t>(exponent)]
                                        : value / kPowersOfTen[static_cast<std::size_t>(-exponent)];
  if (!std::isfinite(scaled)) return std::nullopt;
  return scaled;
}

}  // namespace ortan
