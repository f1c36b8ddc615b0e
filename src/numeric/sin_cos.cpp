#include <limits>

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
  return SinShifted(x < 0 ? -x : x, 1);
}

}  // namespace ortan
