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

// Below this exp(x) = 1 + x + d with 0 < d < x^2 (1 + |x|) / 2 < |x| 2^-64 < ulp(x).
constexpr Extended kTinyBelow = 0x1p-63L;

// Relative error bound of the quick evaluation, with a wide margin over the largest error
// measured against mpmath.
constexpr Extended kQuickErrorBound = 0x1p-76L;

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

// exp(x) for |x| < kTinyBelow. 1 + x and the rounding boundaries near 1 lie on the grid of
// ulp(x), whose step exceeds d: the result is 1 + x rounded, except where 1 + x is a boundary
// itself and d decides the tie upwards. The series cannot tell these apart, as 1 + x + d has no
// closer double-extended value than 1 + x. Above 1 the extended numbers are 2^-63 apart, below it
// 2^-64.
Extended ExpOfTiny(Extended x) {
  const DoubleExtended sum = TwoSum(1, x);  // exact: sum.hi is 1 + x rounded
  const Extended half_step_above = sum.hi < 1 ? 0x1p-65L : 0x1p-64L;
  return sum.lo == half_step_above ? sum.hi + 2 * half_step_above : sum.hi;
}

// f exp(r) for |r| <= ln2/512 as f + f r + f (exp r - 1 - r): f + f r is kept to about 128 bits,
// the rest (below 2^-19 of the result) in plain extended.
DoubleExtended QuickScaledExp(DoubleExtended f, DoubleExtended r) {
  const auto& c = kQuickExpSeries;
  const Extended t = r.hi;
  const Extended tail =
      t * t * (c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * (c[4] + t * c[5])))));
  const DoubleExtended f_t = TwoProduct(f.hi, t);
  const DoubleExtended leading = FastTwoSum(f.hi, f_t.hi);
  // r.lo enters through the derivative f exp(t), f (1 + t) to first order.
  const Extended rest = (((f_t.lo + f.lo * t) + (f.hi + f_t.hi) * r.lo) + f.lo) + f.hi * tail;
  return FastTwoSum(leading.hi, leading.lo + rest);
}

}  // namespace

Extended Exp(Extended x) {
  if (x != x) return x + x;
  if (x > kOverflowBeyond) return x * std::numeric_limits<Extended>::max();  // FE_OVERFLOW
  if (x < kZeroBelow) return 0;
  if (x > -kTinyBelow && x < kTinyBelow) return ExpOfTiny(x);

  // x = N ln2/256 + r with |r| <= ln2/512 (Cody and Waite): N * part is exact for the first two
  // parts, and x - N * part1 is exact because the two lie within a factor of 2.
  const NearestInteger n = RoundToNearestInteger(x * kExpStepsOverLn2);
  const Extended head = x - n.value * kLn2OverExpStepsParts[0];
  const DoubleExtended rest = TwoSum(head, -(n.value * kLn2OverExpStepsParts[1]));
  const DoubleExtended r = FastTwoSum(rest.hi, rest.lo - n.value * kLn2OverExpStepsParts[2]);

  // exp(x) = 2^(N div 256) * 2^((N mod 256)/256) * exp(r).
  const auto binary_exponent = static_cast<int>(n.integer >> 8);
  const DoubleExtended fraction = kExp2Fractions[static_cast<std::size_t>(n.integer & 255)];
  const auto accurate = [&] {
    return Multiply(fraction, EvaluateSeries(kExpSeries, r, Effort::kAccurate, 0));
  };
  if (binary_exponent <= kMinNormalExponent) {
    return ScaleIntoDenormals(accurate(), binary_exponent);
  }
  // Exact, or an overflow with its flag.
  const Extended rounded =
      RoundCorrectly([&] { return QuickScaledExp(fraction, r); }, kQuickErrorBound, accurate);
  return ScaleByPowerOfTwo(rounded, binary_exponent);
}

}  // namespace ortan
