#include "numeric/complex.h"

#include <gtest/gtest.h>

#include <string>

#include "numeric/fp_guard.h"
#include "numeric/guarded_call.h"

namespace ortan {
namespace {

// pi and pi/2 as the argument routine stores them.
constexpr Extended kPi = 3.1415926535897932385L;
constexpr Extended kHalfPi = 1.5707963267948966193L;

// Opaque to the optimiser, so that the divisions happen at run time under the fault guard.
volatile Extended zero = 0.0L;
volatile Extended tiny = 1e-2500L;  // its square underflows to zero

bool SameBits(TComplex a, TComplex b) {
  return a.Re == b.Re && a.Im == b.Im;
}

TEST(ComplexArithmetic, SmallIntegersComeOutExact) {
  const TComplex a{1, 2};
  const TComplex b{3, 4};
  EXPECT_TRUE(SameBits(CAdd(a, b), {4, 6}));
  EXPECT_TRUE(SameBits(CSub(a, b), {-2, -2}));
  EXPECT_TRUE(SameBits(CMul(a, b), {-5, 10}));
  EXPECT_TRUE(SameBits(CDiv({-5, 10}, b), a));  // a is the dividend
  EXPECT_EQ(CAbs(b), 5);
  EXPECT_EQ(CAbs({-3, -4}), 5);
}

TEST(ComplexArithmetic, MultiplyingByARealScalesBothParts) {
  const Extended r = 1.0L / 3;
  const TComplex z{0.1L, -7.3L};
  EXPECT_TRUE(SameBits(CMul({r, 0}, z), {r * z.Re, r * z.Im}));
  EXPECT_TRUE(SameBits(CMul(z, {r, 0}), {z.Re * r, z.Im * r}));
}

TEST(ComplexArithmetic, DividingByARealGoesThroughTheSquaredModulus) {
  const Extended x = 0.1L;
  const TComplex q = CDiv({1, 7}, {x, 0});
  EXPECT_EQ(q.Re, (1 * x) / (x * x));
  EXPECT_EQ(q.Im, (7 * x) / (x * x));
  // One last-digit rounding away from the plain quotients.
  EXPECT_NE(q.Re, 1 / x);
  EXPECT_NE(q.Im, 7 / x);
}

TEST(ComplexArithmetic, StoringTheResultOverAnOperandChangesNothing) {
  using Binary = TComplex (*)(TComplex, TComplex);
  const TComplex a{0.3L, -1.7L};
  const TComplex b{-2.9L, 0.45L};
  for (Binary op : {CAdd, CSub, CMul, CDiv}) {
    const TComplex separate = op(a, b);
    TComplex first = a;
    first = op(first, b);
    TComplex second = b;
    second = op(a, second);
    TComplex both = a;
    both = op(both, both);
    EXPECT_TRUE(SameBits(first, separate));
    EXPECT_TRUE(SameBits(second, separate));
    EXPECT_TRUE(SameBits(both, op(a, a)));
  }
}

struct ArgCase {
  TComplex z;
  Extended expected;
};

class ComplexArgument : public ::testing::TestWithParam<ArgCase> {};

TEST_P(ComplexArgument, IsExactlyTheStoredAngle) {
  EXPECT_EQ(CArg(GetParam().z), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    RangeFromMinusHalfPiToThreeHalvesPi, ComplexArgument,
    ::testing::Values(ArgCase{{1, 1}, 0.78539816339744830962L},
                      ArgCase{{1, -1}, -0.78539816339744830962L},
                      // The left half-plane adds the stored pi, so (-1, 0) gives it exactly.
                      ArgCase{{-1, 0}, kPi},
                      // Third quadrant: five quarters of pi, not -3pi/4.
                      ArgCase{{-1, -1}, 3.9269908169872415481L},
                      // Second quadrant: pi/4 and pi are rounded apart, which puts 3pi/4 one
                      // unit in the last place above the value nearest to it.
                      ArgCase{{-1, 1}, 2.3561944901923449289L}, ArgCase{{0, 2}, kHalfPi},
                      // Below the imaginary axis and at zero: the values chosen for the axis.
                      ArgCase{{0, -2}, -kHalfPi}, ArgCase{{0, 0}, 0}));

std::string DivisionFault(TComplex a, TComplex b, TComplex& result) {
  try {
    result = Guarded([&] { return CDiv(a, b); });
  } catch (const FloatingPointError& e) {
    return e.what();
  }
  return "";
}

TEST(ComplexDivision, ZeroDivisorFaultsAndLeavesTheResultAlone) {
  TComplex result{5, 6};
  // Both numerators are zero as well: 0/0 is an invalid operation.
  EXPECT_EQ(DivisionFault({1, 2}, {zero, zero}, result), kInvalidOperationMessage);
  EXPECT_TRUE(SameBits(result, {5, 6}));
  // A divisor whose squared modulus underflows: the real part divides a non-zero by zero.
  EXPECT_EQ(DivisionFault({1, 0}, {tiny, 0}, result), kDivisionByZeroMessage);
  EXPECT_TRUE(SameBits(result, {5, 6}));
}

}  // namespace
}  // namespace ortan
