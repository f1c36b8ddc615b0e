#include <limits>

#include "numeric/correct_rounding.h"
#include "numeric/elementary.h"
#include "numeric/elementary_tables.h"
#include "numeric/extended_bits.h"

namespace ortan {

namespace {

using namespace elementary;

// Beyond these exp(x) overflows (ln of the largest finite value is 11356.52...), or rounds to
// zero (below half the smallest denormal, 2^-16446, at x = -11399.49...).
constexpr Extended kOverflowBeyond = 11357.0L;
constexpr Extended kZeroBelow = -11400.0L;

// Adding and subtracting 1.5 * 2^63 rounds an extended |v| < 2^62 to an integer.
constexpr Extended kRoundingShift = 0x1.8p63L;

// Binary exponents of the smallest normal number and of the smallest denormal.
constexpr int kMinNormalExponent = -16382;
constexpr int kMinDenormalExponent = -16445;

// 2^k (hi + lo) for a result among the denormals (or just above them). Scaling hi rounds it a
// second time, to the denormal grid; where that rounding met a tie, the sign of lo says which way
// the exact value lies from it.
Extended ScaleIntoDenormals(DoubleExtended v, int k) {
  const Extended scaled = ScaleByPowerOfTwo(v.hi, k);
  const Extended rounded_off = v.hi - ScaleByPowerOfTwo(scaled, -k);  // exact
  const Extended half_step = PowerOfTwo(kMinDenormalExponent - 1 - k);
  const Extended step = std::numeric_limits<Extended>::denorm_min();
  if (rounded_off == half_step && v.lo > 0) return scaled + step;
  if (rounded_off == -half_step && v.lo < 0) return scaled - step;
  return scaled;
}

}  // namespace

Extended Exp(Extended x) {
  if (x != x) return x + x;
  if (x > kOverflowBeyond) return x * std::numeric_limits<Extended>::max();  // FE_OVERFLOW
  if (x < kZeroBelow) return 0;

  // x = N ln2/64 + r with |r| <= ln2/128 (Cody and Waite): N * part is exact for the first two
  // parts, and x - N * part1 is exact because the two lie within a factor of 2.
  const Extended n = (x * kSixtyFourOverLn2 + kRoundingShift) - kRoundingShift;
  const Extended head = x - n * kLn2Over64Parts[0];
  const DoubleExtended rest = TwoSum(head, -(n * kLn2Over64Parts[1]));
  const DoubleExtended r = FastTwoSum(rest.hi, rest.lo - n * kLn2Over64Parts[2]);

  // exp(x) = 2^(N div 64) * 2^((N mod 64)/64) * exp(r).
  const auto whole = static_cast<long>(n);
  const auto binary_exponent = static_cast<int>(whole >> 6);
  const DoubleExtended fraction = kExp2Fractions[static_cast<std::size_t>(whole & 63)];
  const auto evaluate = [&](Effort effort) {
    return Multiply(fraction, EvaluateSeries(kExpSeries, r, effort, 3));
  };
  if (binary_exponent <= kMinNormalExponent) {
    return ScaleIntoDenormals(evaluate(Effort::kAccurate), binary_exponent);
  }
  // Exact, or an overflow with its flag.
  return ScaleByPowerOfTwo(RoundCorrectly(evaluate), binary_exponent);
}

}  // namespace ortan
