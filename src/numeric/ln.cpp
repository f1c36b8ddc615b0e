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

}  // namespace

Extended Ln(Extended x) {
  if (x != x) return x + x;
  if (x < 0) return (x - x) / (x - x);  // NaN with FE_INVALID, also for -inf
  if (x == 0) return -1 / (x * x);      // -inf with FE_DIVBYZERO
  if (x > std::numeric_limits<Extended>::max()) return x;

  // ln x = e ln2 - ln r_j + ln(1 + z), z = m r_j - 1 exactly, |z| <= 2^-7.5, with r_j the
  // tabulated reciprocal of the table point nearest m.
  const BinaryParts parts = SplitPositive(x);
  const auto j = static_cast<std::size_t>((parts.mantissa - 0.75L) * 128 + 0.5L);
  const DoubleExtended product = TwoProduct(parts.mantissa, kLnReciprocals[j]);
  const DoubleExtended z = TwoSum(product.hi - 1, product.lo);  // product.hi - 1 is exact
  const auto e = static_cast<Extended>(parts.exponent);
  const DoubleExtended e_ln2 = Multiply(kLn2, e);
  return RoundCorrectly([&](Effort effort) {
    const DoubleExtended log1p = Multiply(z, EvaluateSeries(kLog1pSeries, z, effort, 3));
    return Add(Add(log1p, kMinusLnReciprocals[j]), e_ln2);
  });
}

}  // namespace ortan
