/*
 * Checks the value and the floating-point flags that Sin, Cos, Exp, Ln, ArcTan and Sqrt give back.
 * The value tests walk tables of Case rows, call each function through its pointer and compare
 * with no tolerance, so a result one unit off in the last place fails. The flag tests go through
 * FaultsOf, which clears the flags, makes the call and reads them back in that order. ExpectSame
 * serves the tables that hold NaN or signed zeros; tables of finite non-zero results compare
 * directly.
 */
#include "numeric/elementary.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace ortan {
namespace {

using Function = Extended (*)(Extended);

constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended kMax = std::numeric_limits<Extended>::max();
constexpr Extended kDenormMin = std::numeric_limits<Extended>::denorm_min();
// Inexact and underflow stay out of the mask, because valid calls may raise them: a rounded result
// is inexact by nature.
constexpr int kFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

struct Case {
  Function function;
  Extended argument;
  Extended expected;
};

// Equal bit for bit: the sign of zero counts and NaN equals NaN.
void ExpectSame(Extended expected, Extended actual) {
  // NaN compares unequal even to itself, so it has to be handled before the equality check, and
  // its sign is not compared.
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual)) << actual;
    return;
  }
  EXPECT_EQ(expected, actual);
  // 0.0 == -0.0 holds, so only this line catches a Sin(-0.0) that comes back as +0.
  EXPECT_EQ(std::signbit(expected), std::signbit(actual)) << actual;
}

TEST(Elementary, ExactAndSpecialValues) {
  // The large arguments have limits for answers. exp(-20000) is about 10^-8686, far below the
  // smallest denormal, so it is 0; arctan(kMax) misses pi/2 by about 1/kMax, which rounds to the
  // same number as arctan of infinity.
  const Case cases[] = {
      {Sin, 0.0L, 0.0L},
      {Sin, -0.0L, -0.0L},
      {Sin, kNaN, kNaN},
      {Cos, 0.0L, 1.0L},
      {Cos, -0.0L, 1.0L},
      {Cos, kNaN, kNaN},
      {Exp, 0.0L, 1.0L},
      {Exp, -0.0L, 1.0L},
      {Exp, kInf, kInf},
      {Exp, -kInf, 0.0L},
      {Exp, -20000.0L, 0.0L},
      {Exp, kNaN, kNaN},
      {Ln, 1.0L, 0.0L},
      {Ln, kInf, kInf},
      {Ln, kNaN, kNaN},
      {ArcTan, 0.0L, 0.0L},
      {ArcTan, -0.0L, -0.0L},
      {ArcTan, kNaN, kNaN},
      {ArcTan, kInf, 0x1.921fb54442d1846ap+0L},
      {ArcTan, -kInf, -0x1.921fb54442d1846ap+0L},
      {ArcTan, kMax, 0x1.921fb54442d1846ap+0L},
      {Sqrt, 4.0L, 2.0L},
      {Sqrt, -0.0L, -0.0L},
      {Sqrt, kInf, kInf},
      {Sqrt, kNaN, kNaN},
      {Sin, kDenormMin, kDenormMin},
      {ArcTan, -kDenormMin, -kDenormMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "argument " << c.argument);
    ExpectSame(c.expected, c.function(c.argument));
  }
}

// The flags a call raises among invalid, division by zero and overflow.
int FaultsOf(Function function, Extended argument, Extended& result) {
  // The flags are sticky: without clearing them, a fault from an earlier call would be counted
  // against this one.
  std::feclearexcept(FE_ALL_EXCEPT);
  result = function(argument);
  return std::fetestexcept(kFaults);
}

TEST(Elementary, FaultsRaiseTheirFlags) {
  struct Fault {
    Function function;
    Extended argument;
    Extended expected;
    int flags;
  };
  // The flags must match exactly, so Ln(0) may raise division by zero but not invalid as well. The
  // Exp rows start just past the overflow limit, 16384 ln 2, about 11356.523.
  const Fault faults[] = {
      {Ln, -1.0L, kNaN, FE_INVALID},       {Ln, -kDenormMin, kNaN, FE_INVALID},
      {Ln, -kInf, kNaN, FE_INVALID},       {Ln, 0.0L, -kInf, FE_DIVBYZERO},
      {Ln, -0.0L, -kInf, FE_DIVBYZERO},    {Exp, 11357.5L, kInf, FE_OVERFLOW},
      {Exp, 11356.53L, kInf, FE_OVERFLOW}, {Exp, 20000.0L, kInf, FE_OVERFLOW},
      {Sin, kInf, kNaN, FE_INVALID},       {Sin, -kInf, kNaN, FE_INVALID},
      {Cos, kInf, kNaN, FE_INVALID},       {Cos, -kInf, kNaN, FE_INVALID},
      {Sqrt, -1.0L, kNaN, FE_INVALID},     {Sqrt, -kInf, kNaN, FE_INVALID},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(testing::Message() << "argument " << fault.argument);
    Extended result = 0;
    // This call also fills result, so it has to come before the value check.
    EXPECT_EQ(FaultsOf(fault.function, fault.argument, result), fault.flags);
    ExpectSame(fault.expected, result);
  }
}

// A quiet NaN must pass through silently, yet an ordered comparison such as x < 0 raises invalid
// when x is NaN. A range check placed ahead of the NaN test can therefore fail here.
TEST(Elementary, NaNPassesWithoutFlags) {
  for (const Function function : {Sin, Cos, Exp, Ln, ArcTan, Sqrt}) {
    Extended result = 0;
    EXPECT_EQ(FaultsOf(function, kNaN, result), 0);
    EXPECT_TRUE(std::isnan(result));
  }
}

// Arguments from the smallest denormal to the largest finite value, both signs, at every fifth
// binary exponent, with varying mantissas.
std::vector<Extended> Sweep() {
  std::vector<Extended> arguments;
  for (int exponent = -16445; exponent <= 16383; exponent += 5) {
    // exponent % 97 runs from -96 to 96, so the fraction lies between 1/197 and 193/197 and the
    // factor stays between 1 and 2, leaving the binary exponent as given. At -16445 the remainder
    // is -52, the factor is 1 + 45/197, and ldexp rounds the product to the smallest denormal.
    const Extended x = std::ldexp(1 + static_cast<Extended>(exponent % 97 + 97) / 197, exponent);
    arguments.push_back(x);
    arguments.push_back(-x);
  }
  return arguments;
}

TEST(Elementary, ValidArgumentsRaiseNoFault) {
  struct Domain {
    Function function;
    Extended low;
    Extended high;
  };
  // Both bounds are inclusive. Exp stops just under its overflow limit but reaches down to -kMax,
  // since underflow is not counted; Ln starts at the smallest denormal because 0 itself is a
  // fault.
  const Domain domains[] = {
      {Sin, -kMax, kMax},     {Cos, -kMax, kMax},    {Exp, -kMax, 11356.52L},
      {Ln, kDenormMin, kMax}, {ArcTan, -kMax, kMax}, {Sqrt, 0, kMax},
  };
  const std::vector<Extended> sweep = Sweep();
  for (const Domain& domain : domains) {
    for (const Extended x : sweep) {
      if (x < domain.low || x > domain.high) continue;
      Extended result = 0;
      // ASSERT ends the test at the first fault, where EXPECT could repeat a failure for thousands
      // of arguments.
      ASSERT_EQ(FaultsOf(domain.function, x, result), 0) << "argument " << x;
    }
  }
}

// Correctly rounded results computed with mpmath: arguments next to multiples of pi/2, huge
// ones, results at the ends of the range (a denormal among them), and arguments where the table
// reduction or a near-tie decides the last bit.
TEST(Elementary, HardArgumentsAreCorrectlyRounded) {
  // In the first row the argument is pi rounded up to an extended number, so its sine is the
  // rounding error alone, about -1.85 · 2^-65. The reduction needs pi to far more than 64 bits to
  // get that right. The second row halves the argument, and its cosine is half as large.
  const Case cases[] = {
      {Sin, 0x1.921fb54442d1846ap+1L, -0x1.d9cceba3f91f1976p-65L},
      {Cos, 0x1.921fb54442d1846ap+0L, -0x1.d9cceba3f91f1976p-66L},
      {Cos, 0x1.921fb53dfa52af58p+30L, -0x1.f91acdc36e14951ap-36L},
      {Sin, 0x1.0f0cf064dd592000p+73L, -0x1.b453ab76bf3970fap-1L},
      {Cos, 0x1.8000000000000000p+16383L, -0x1.a6990f445412303ep-1L},
      {Exp, 0x1.62e42fefa39ef356p+13L, 0x1.ffffffffffff9b0ep+16383L},
      {Exp, -0x1.62d918ce2421d66ep+13L, 0x1.fffffffffffc7e44p-16383L},
      {Exp, 0x1.0000000000000000p-63L, 0x1.0000000000000002p+0L},
      {Exp, -0x1.0000000000000000p+0L, 0x1.78b56362cef37c6ap-2L},
      {Ln, 0x1.fffffffffffffffep-1L, -0x1.0000000000000000p-64L},
      {Ln, 0x1.0000000000000002p+0L, 0x1.fffffffffffffffep-64L},
      {Ln, 0x1.0000000000000000p-16445L, -0x1.6436716d5406e6d8p+13L},
      {Ln, 0x1.fffffffffffffffep+16383L, 0x1.62e42fefa39ef358p+13L},
      {Ln, 0x1.4000000000000000p+3L, 0x1.26bb1bbb5551582ep+1L},
      {ArcTan, 0x1.fffffffffffffffep-8L, 0x1.fffd555bbba972cep-8L},
      {ArcTan, 0x1.fffffffffffffffep-1L, 0x1.921fb54442d18468p-1L},
      {ArcTan, 0x1.0000000000000000p+100L, 0x1.921fb54442d1846ap+0L},
      {ArcTan, -0x1.8000000000000000p+1L, -0x1.3fc176b7a855ffd8p+0L},
  };
  for (const Case& c : cases) {
    // Hexadecimal output shows the argument's exact bits, while a shortened decimal could look the
    // same for neighbouring values.
    SCOPED_TRACE(testing::Message() << std::hexfloat << "argument " << c.argument);
    EXPECT_EQ(c.function(c.argument), c.expected);
  }
}

// Tiny arguments, where the result is 1 + x or x rounded and a tie can hang on the terms of
// second order (values from mpmath). Above 1 the extended numbers are 2^-63 apart, below it 2^-64:
// exp(2^-64), exp(-2^-65) and exp(-3 2^-65) lie just above ties.
TEST(Elementary, TinyArgumentsAreCorrectlyRounded) {
  // cos(2^-32) is 1 - 2^-65 plus a fourth-order term; 1 - 2^-65 is a tie, and the extra term tips
  // it to 1. One step up in the argument, the result falls below the tie and gives 1 - 2^-64. In
  // the Ln row, ln(1 - 2^-63) is -(2^-63 + 2^-127 + ...): the second term makes a tie and the
  // third pushes it away from zero.
  const Case cases[] = {
      {Exp, 0x1.0000000000000000p-64L, 0x1.0000000000000002p+0L},
      {Exp, 0x1.fffffffffffffffep-65L, 0x1.0000000000000000p+0L},
      {Exp, 0x1.0000000000000000p-63L, 0x1.0000000000000002p+0L},
      {Exp, 0x1.0000000000000000p-65L, 0x1.0000000000000000p+0L},
      {Exp, -0x1.0000000000000000p-64L, 0x1.fffffffffffffffep-1L},
      {Exp, -0x1.0000000000000000p-63L, 0x1.fffffffffffffffcp-1L},
      {Exp, -0x1.0000000000000000p-65L, 0x1.0000000000000000p+0L},
      {Exp, -0x1.0000000000000002p-65L, 0x1.fffffffffffffffep-1L},
      {Exp, -0x1.8000000000000000p-64L, 0x1.fffffffffffffffep-1L},
      {Exp, kDenormMin, 1.0L},
      {Exp, -kDenormMin, 1.0L},
      {Cos, 0x1.0000000000000000p-32L, 0x1.0000000000000000p+0L},
      {Cos, 0x1.0000000000000002p-32L, 0x1.fffffffffffffffep-1L},
      {Cos, kDenormMin, 1.0L},
      {Sin, 0x1.0000000000000000p-32L, 0x1.0000000000000000p-32L},
      {Sin, -0x1.8000000000000000p-16382L, -0x1.8000000000000000p-16382L},
      {ArcTan, 0x1.0000000000000000p-32L, 0x1.0000000000000000p-32L},
      {ArcTan, 0x1.8000000000000000p-16382L, 0x1.8000000000000000p-16382L},
      {Ln, 0x1.fffffffffffffffcp-1L, -0x1.0000000000000002p-63L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << "argument " << c.argument);
    EXPECT_EQ(c.function(c.argument), c.expected);
  }
}

// Arguments whose cosine lies within 2^-128 of a tie below 1 (found with mpmath near the ties
// 1 - k 2^-65): the first is 2^-129 below 1 - 85 2^-65.
TEST(Elementary, CosNextToOneIsCorrectlyRounded) {
  // The tie 1 - 85 · 2^-65 lies midway between 1 - 42 · 2^-64 and 1 - 43 · 2^-64, so being 2^-129
  // below it selects the latter, the expected value of the first row. The second row negates the
  // argument and must give the same bits.
  const Case cases[] = {
      {Cos, 0x1.2706821902e9a224p-29L, 0x1.ffffffffffffffaap-1L},
      {Cos, -0x1.2706821902e9a224p-29L, 0x1.ffffffffffffffaap-1L},
      {Cos, 0x1.7f6a8d95df1bacdep-27L, 0x1.fffffffffffff708p-1L},
      {Cos, 0x1.2548eb9151e85334p-30L, 0x1.ffffffffffffffecp-1L},
      {Cos, 0x1.9d38b395ad1b2764p-28L, 0x1.fffffffffffffd64p-1L},
      {Cos, 0x1.1e3779b97f4a7c16p-31L, 0x1.fffffffffffffffcp-1L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << "argument " << c.argument);
    EXPECT_EQ(c.function(c.argument), c.expected);
  }
}

}  // namespace
}  // namespace ortan
