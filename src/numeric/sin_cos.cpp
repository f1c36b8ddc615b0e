#include <limits>

#include "numeric/correct_rounding.h"
#include "numeric/elementary.h"
#include "numeric/elementary_tables.h"
#include "numeric/half_pi_reduction.h"

namespace ortan {

namespace {

using namespace elementary;

// Below this no reduction is needed (pi/4 = 0.78539...).
constexpr Extended kLargestUnreduced = 0.785L;

// sin r or cos r for |r| <= pi/4: r = k/64 + t with |t| <= 1/128, and the addition theorems on
// the tabulated sin and cos of k/64.
DoubleExtended SinOrCosOfRest(DoubleExtended r, bool cosine, Effort effort) {
  const bool negative = r.hi < 0;
  if (negative) r = Negate(r);
  const int k = NearestSixtyFourth(r.hi);
  // Exact: r.hi lies within 1/128 of k/64 and so within a factor of 2 of it.
  const DoubleExtended t = FastTwoSum(r.hi - static_cast<Extended>(k) / 64, r.lo);
  const DoubleExtended t_squared = Multiply(t, t);
  const DoubleExtended sin_t = Multiply(t, EvaluateSeries(kSinSeries, t_squared, effort, 2));
  const DoubleExtended cos_t = EvaluateSeries(kCosSeries, t_squared, effort, 2);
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

// sin(magnitude + quarter_turns * pi/2) for a finite magnitude >= 0.
Extended SinShifted(Extended magnitude, unsigned quarter_turns) {
  QuadrantAndRest reduced{0, {magnitude, 0}};
  if (magnitude > kLargestUnreduced) reduced = ReduceByHalfPi(magnitude);
  const unsigned quadrant = (reduced.quadrant + quarter_turns) & 3;
  return RoundCorrectly([&](Effort effort) {
    const DoubleExtended value = SinOrCosOfRest(reduced.r, (quadrant & 1) != 0, effort);
    return (quadrant & 2) != 0 ? Negate(value) : value;
  });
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
