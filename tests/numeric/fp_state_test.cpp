#include "numeric/fp_state.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "numeric/extended.h"

namespace ortan {
namespace {

std::uint16_t X87Control() {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

void SetX87Control(std::uint16_t word) {
  asm volatile("fldcw %0" : : "m"(word));
}

volatile Extended three = 3.0L;

TEST(ExtendedArithmetic, IsInForceInAFreshProcess) {
  EXPECT_TRUE(ExtendedArithmeticInForce());
}

TEST(ExtendedArithmetic, IsRestoredFromEachPrecisionAndRounding) {
  const std::uint16_t original = X87Control();
  // Precision 24 and 53 bits with each rounding mode, as foreign code may leave them.
  for (const int precision : {0x0000, 0x0200}) {
    for (const int rounding : {0x0000, 0x0400, 0x0800, 0x0C00}) {
      SetX87Control(static_cast<std::uint16_t>((original & ~0x0F00) | precision | rounding));
      EXPECT_FALSE(ExtendedArithmeticInForce());
      SetExtendedArithmetic();
      EXPECT_TRUE(ExtendedArithmeticInForce()) << precision << ' ' << rounding;
      // 1/3 keeps a 64-bit mantissa only at full precision.
      EXPECT_EQ(1.0L / three, 0x1.5555555555555556p-2L);
    }
  }
  SetX87Control(original);
}

TEST(ExtendedArithmetic, UnmasksNoFault) {
  const std::uint16_t original = X87Control();
  SetX87Control(static_cast<std::uint16_t>(original & ~0x0004));  // division by zero would trap
  EXPECT_FALSE(ExtendedArithmeticInForce());
  SetExtendedArithmetic();
  EXPECT_EQ(X87Control() & 0x003F, 0x003F);
  SetX87Control(original);
}

}  // namespace
}  // namespace ortan
