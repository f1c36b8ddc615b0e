#include <limits>
#include <optional>

#include "numeric/correct_rounding.h"
#include "numeric/elementary.h"
#include "numeric/elementary_tables.h"
#include "numeric/extended_bits.h"
#include "numeric/half_pi_reduction.h"

namespace ortan {

namespace {

using namespace elementary;

// Below this no reduction is needed (pi/4 = 0.78539...).
constexpr Extended kLargestUnreduced = 0.785L;

// Below this cos x lies next to 1 and is rounded from cos x - 1 (kCosSeries holds for |x| <=
// 1/128).
constexpr Extended kNearOneBelow = 0x1p-7L;

// Relative error bound of the quick evaluation, with a wide margin over the largest error
// measured against mpmath.
constexpr Extended kQuickErrorBound = 0x1p-76L;

// sin(a + t) for r = a + t, a = k/256 the nearest table point, |t| <= 1/512, and cos(a + t) as
// the same with (sin a, cos a) taken as (cos a, -sin a):
//   f + g t + f (cos t - 1) + g (sin t - t),  f = sin a, g = cos a.
// f + g t is kept to about 128 bits; the rest, below 2^-17 of the result, in plain extended.
DoubleExtended QuickSinOrCosOfRest(DoubleExtended r, bool cosine) {
  const bool negative = r.hi < 0;
  if (negative) r = Negate(r);
  const NearestInteger k = RoundToNearestInteger(r.hi * 256);
  const Extended t = r.hi - k.value / 256;  // exact: r.hi lies within a factor of 2 of k/256
  const SinAndCos& at = kSinCosAt256ths[static_cast<std::size_t>(k.integer)];
  const DoubleExtended f = cosine ? at.cos : at.sin;
  const DoubleExtended g = cosine ? Negate(at.sin) : at.cos;

  const Extended t2 = t * t;
  const auto& c = kQuickCosMinusOneSeries;
  const auto& s = kQuickSinMinusSeries;
  const Extended cos_minus_one = t2 * (c[0] + t2 * (c[1] + t2 * (c[2] + t2 * c[3])));
  const Extended sin_minus_t = t * t2 * (s[0] + t2 * (s[1] + t2 * s[2]));
  // r.lo enters through the derivative at a + t, g - f t to first order in t.
  const Extended r_lo_term = (g.hi - f.hi * t) * r.lo;

  const DoubleExtended g_t = TwoProduct(g.hi, t);
  const DoubleExtended leading = FastTwoSum(f.hi, g_t.hi);  // |f| >= |g t| or f == 0
  const Extended rest =
      ((((g_t.lo + f.lo) + g.lo * t) + r_lo_term) + g.hi * sin_minus_t) + f.hi * cos_minus_one;
  const DoubleExtended result = FastTwoSum(leading.hi, leading.lo + rest);
  return negative && !cosine ? Negate(result) : result;
}

// sin r or cos r for |r| <= pi/4 to about 2^-126: r = k/64 + t with |t| <= 1/128, and the
// addition theorems on the tabulated sin and cos of k/64.
DoubleExtended SinOrCosOfRest(DoubleExtended r, bool cosine) {
  const bool negative = r.hi < 0;
  if (negative) r = Negate(r);
  const int k = NearestSixtyFourth(r.hi);
  // Exact: r.hi lies within 1/128 of k/64 and so within a factor of 2 of it.
  const DoubleExtended t = FastTwoSum(r.hi - static_cast<Extended>(k) / 64, r.lo);
  const DoubleExtended t_squared = Multiply(t, t);
  const DoubleExtended sin_t =
      Multiply(t, EvaluateSeries(kSinSeries, t_squared, Effort::kAccurate, 0));
  const DoubleExtended cos_t = EvaluateSeries(kCosSeries, t_squared, Effort::kAccurate, 0);
  DoubleExtended result;
  if (k == 0) {
    result = cosine ? cos_t : sin_t;
  } else {
    const auto index = static_cast<std::size_t>(k);
    const DoubleExtended sin_a = kSinTable[index];
    const DoubleExtended cos_a = kCosTable[index];
    result = cosine ? Subtract(Multiply(cos_a, cos_t), Multiply(sin_a, sin_t))
                    : Add(Multiply(sin_a, cos_t), Multiply(cos_a, sin_t));
  }
  return negative && !cosine ? Negate(result) : result;
}

// cos x - 1 = x^2 (-1/2 + x^2/24 - ...) for |x| < kNearOneBelow, to within kAccurateErrorBound of
// itself: x^2 is exact as a pair, and the series leaves out its leading 1.
DoubleExtended CosMinusOne(Extended x) {
  const DoubleExtended x_squared = TwoProduct(x, x);
  DoubleExtended sum = kCosSeries.back();
  for (std::size_t i = kCosSeries.size() - 1; i-- > 1;) {
    sum = Add(Multiply(sum, x_squared), kCosSeries[i]);
  }
  return Multiply(sum, x_squared);
}

// cos x for 2^-32 < x < kNearOneBelow, or nothing when the rounding stays in doubt. In
// double-extended, 1 + (cos x - 1) keeps cos x only to about 2^-126, while the ties next to 1 come
// closer (cos x for x = 0x9383410c8174d112p-92 lies 2^-129 below 1 - 85 2^-65). Below 1 the
// extended numbers are 2^-64 apart with the ties halfway, so cos x rounds to 1 - m 2^-64 for the
// integer m nearest s = (1 - cos x) 2^64 < 2^49, and s comes to within 2^-116 s of itself. The
// rounding is in doubt only where s lies within 2^-115 s of a half integer. Over the arguments
// next to the ties 1 - k 2^-65 (mpmath), s keeps at least 2^38 times that bound away from one for
// k < 2^15 (2^-66 at s = 1148.5), and 2^35 times over a sample of k up to 2^49.
std::optional<Extended> CosNearOne(Extended x) {
  const DoubleExtended c = CosMinusOne(x);
  const DoubleExtended s = {-c.hi * 0x1p64L, -c.lo * 0x1p64L};  // exact
  const NearestInteger m = RoundToNearestInteger(s.hi);
  const Extended d = s.hi - m.value;  // exact: |d| <= 1/2 on the grid of s.hi
  // s less its nearest half integer, signed away from m; exact up to the last rounding.
  const Extended beyond_half = ((d < 0 ? -d : d) - 0.5L) + (d < 0 ? -s.lo : s.lo);
  const Extended error = s.hi * (2 * kAccurateErrorBound);
  if (beyond_half < error && beyond_half > -error) return std::nullopt;
  const Extended steps = beyond_half < 0 ? m.value : m.value + (d < 0 ? -1 : 1);
  return 1 - steps * 0x1p-64L;  // exact: steps < 2^50
}

// sin of r + quadrant * pi/2.
template <class SinOrCosOfRest>
DoubleExtended SinInQuadrant(SinOrCosOfRest sin_or_cos, const QuadrantAndRest& reduced,
                             unsigned quarter_turns) {
  const unsigned quadrant = (reduced.quadrant + quarter_turns) & 3;
  const DoubleExtended value = sin_or_cos(reduced.r, (quadrant & 1) != 0);
  return (quadrant & 2) != 0 ? Negate(value) : value;
}

// sin(magnitude + quarter_turns * pi/2) for a finite magnitude >= 0. The quick evaluation
// reduces by Cody and Waite's method where it is exact enough; the accurate one always by Payne
// and Hanek's.
Extended SinShifted(Extended magnitude, unsigned quarter_turns) {
  const bool reduce = magnitude > kLargestUnreduced;
  const QuadrantAndRest unreduced{0, {magnitude, 0}};
  std::optional<QuadrantAndRest> quick;
  if (reduce) quick = ReduceByHalfPiQuickly(magnitude);
  const auto accurately_reduced = [&] { return reduce ? ReduceByHalfPi(magnitude) : unreduced; };
  return RoundCorrectly(
      [&] {
        const QuadrantAndRest reduced = quick ? *quick : accurately_reduced();
        return SinInQuadrant(QuickSinOrCosOfRest, reduced, quarter_turns);
      },
      kQuickErrorBound,
      [&] { return SinInQuadrant(SinOrCosOfRest, accurately_reduced(), quarter_turns); });
}

bool IsInfinite(Extended x) {
  return x > std::numeric_limits<Extended>::max() || x < -std::numeric_limits<Extended>::max();
}

}  // namespace

Extended Sin(Extended x) {
  if (x != x || x == 0) return x + x;  // NaN stays quiet; keeps the sign of zero
  if (IsInfinite(x)) return x - x;     // NaN with FE_INVALID
  return x < 0 ? -SinShifted(-x, 0) : SinShifted(x, 0);
}

Extended Cos(Extended x) {
  if (x != x) return x + x;
  if (IsInfinite(x)) return x - x;
  const Extended magnitude = x < 0 ? -x : x;
  // cos x > 1 - x^2/2 >= 1 - 2^-65, the tie below 1.
  if (magnitude <= 0x1p-32L) return 1;
  if (magnitude < kNearOneBelow) {
    if (const auto near_one = CosNearOne(magnitude)) return *near_one;
  }
  return SinShifted(magnitude, 1);
}

}  // namespace ortan
