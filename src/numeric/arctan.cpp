#include <limits>

#include "numeric/correct_rounding.h"
#include "numeric/elementary.h"
#include "numeric/elementary_tables.h"

namespace ortan {

namespace {

using namespace elementary;

// Above this 1/|x| is taken as rounded once: its error is far below the last bit of pi/2.
constexpr Extended kPlainReciprocalAbove = 0x1p100L;

// arctan y for 0 <= y <= 1: y = c + ..., c = j/64 the nearest table point, and
// arctan y = arctan c + arctan t with t = (y - c) / (1 + y c), |t| <= 1/128.
DoubleExtended ArcTanOfFraction(DoubleExtended y, Effort effort) {
  const int j = NearestSixtyFourth(y.hi);
  DoubleExtended t = y;
  if (j != 0) {
    const Extended c = static_cast<Extended>(j) / 64;
    // y.hi - c is exact: the two lie within a factor of 2.
    const DoubleExtended numerator = FastTwoSum(y.hi - c, y.lo);
    const DoubleExtended denominator = Add(Multiply(y, c), {1, 0});
    t = Divide(numerator, denominator);
  }
  const DoubleExtended arctan_t =
      Multiply(t, EvaluateSeries(kArcTanSeries, Multiply(t, t), effort, 2));
  return j == 0 ? arctan_t : Add(kArcTanTable[static_cast<std::size_t>(j)], arctan_t);
}

}  // namespace

Extended ArcTan(Extended x) {
  if (x != x || x == 0) return x + x;
  const Extended magnitude = x < 0 ? -x : x;
  Extended result;
  if (magnitude <= 1) {
    result = RoundCorrectly([&](Effort effort) {
      return ArcTanOfFraction({magnitude, 0}, effort);
    });
  } else {
    // arctan x = pi/2 - arctan(1/x), 1/x as hi + lo with lo from the exact residual 1 - x hi.
    DoubleExtended reciprocal{1 / magnitude, 0};
    if (magnitude < kPlainReciprocalAbove) {
      const DoubleExtended product = TwoProduct(magnitude, reciprocal.hi);
      const Extended residual = (1 - product.hi) - product.lo;  // 1 - product.hi is exact
      reciprocal = FastTwoSum(reciprocal.hi, residual / magnitude);
    }
    result = RoundCorrectly(
        [&](Effort effort) { return Subtract(kHalfPi, ArcTanOfFraction(reciprocal, effort)); });
  }
  return x < 0 ? -result : result;
}

}  // namespace ortan
