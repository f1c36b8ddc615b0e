#include <bit>
#include <limits>

#include "numeric/correct_rounding.h"
#include "numeric/elementary.h"
#include "numeric/elementary_tables.h"
#include "numeric/extended_bits.h"

namespace ortan {

namespace {

using namespace elementary;

// x = 2^e * m with m in [0.75, 1.5), so that ln x near 1 is ln m alone, without cancellation.
struct BinaryParts {
  int exponent;
  Extended mantissa;
};

BinaryParts SplitPositive(Extended x) {
  ExtendedFields fields = FieldsOf(x);
  int exponent = fields.sign_and_exponent - kExtendedExponentBias;
  if (fields.sign_and_exponent == 0) {  // denormal: normalise the mantissa
    const int shift = std::countl_zero(fields.mantissa);
    fields.mantissa <<= shift;
    exponent = 1 - kExtendedExponentBias - shift;
  }
  fields.sign_and_exponent = kExtendedExponentBias;
  Extended mantissa = FromFields(fields);
  if (mantissa >= 1.5L) {
    mantissa /= 2;
    ++exponent;
  }
  return {exponent, mantissa};
}

// Relative error bound of the quick evaluation, with a wide margin over the largest error
// measured against mpmath.
constexpr Extended kQuickErrorBound = 0x1p-75L;

// e ln2 + minus_ln_r + ln(1 + z) as e ln2 + minus_ln_r + z - z^2/2 + z^3 * series: the four
// leading terms summed to about 128 bits, the rest (below 2^-16 of the result) in plain
// extended.
DoubleExtended QuickLn(int e, DoubleExtended minus_ln_r, DoubleExtended z) {
  const auto& c = kQuickLog1pSeries;
  const Extended y = z.hi;
  Extended series = c.back();
  for (std::size_t i = c.size() - 1; i-- > 0;) series = series * y + c[i];
  const Extended cubic_and_above = y * y * y * series;
  const DoubleExtended y_squared = TwoProduct(y, y);
  const auto exponent = static_cast<Extended>(e);
  const DoubleExtended s1 = TwoSum(exponent * kLn2Parts[0], minus_ln_r.hi);  // e * head is exact
  const DoubleExtended s2 = TwoSum(s1.hi, y);
  const DoubleExtended s3 = TwoSum(s2.hi, -(y_squared.hi / 2));
  // z.lo enters through the derivative 1/(1 + z), 1 - z to first order.
  const Extended rest = ((((((s1.lo + s2.lo) + s3.lo) + minus_ln_r.lo) + exponent * kLn2Parts[1]) +
                          (z.lo - y * z.lo)) -
                         y_squared.lo / 2) +
                        cubic_and_above;
  return FastTwoSum(s3.hi, rest);
}

}  // namespace

Extended Ln(Extended x) {
  if (x != x) return x + x;
  if (x < 0) return (x - x) / (x - x);  // NaN with FE_INVALID, also for -inf
  if (x == 0) return -1 / (x * x);      // -inf with FE_DIVBYZERO
  if (x > std::numeric_limits<Extended>::max()) return x;

  // ln x = e ln2 - ln r_j + ln(1 + z), z = m r_j - 1 exactly, |z| <= 2^-7.5, with r_j the
  // tabulated reciprocal of the table point nearest m.
  const BinaryParts parts = SplitPositive(x);
  const auto j = static_cast<std::size_t>(
      RoundToNearestInteger((parts.mantissa - 0.75L) * 128).integer);  // both steps exact
  const DoubleExtended product = TwoProduct(parts.mantissa, kLnReciprocals[j]);
  const DoubleExtended z = TwoSum(product.hi - 1, product.lo);  // product.hi - 1 is exact
  return RoundCorrectly(
      [&] { return QuickLn(parts.exponent, kMinusLnReciprocals[j], z); }, kQuickErrorBound,
      [&] {
        const DoubleExtended e_ln2 = Multiply(kLn2, static_cast<Extended>(parts.exponent));
        const DoubleExtended log1p =
            Multiply(z, EvaluateSeries(kLog1pSeries, z, Effort::kAccurate, 0));
        return Add(Add(log1p, kMinusLnReciprocals[j]), e_ln2);
      });
}

}  // namespace ortan
