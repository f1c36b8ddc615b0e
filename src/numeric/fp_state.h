#pragma once

namespace ortan {

// The reference answers are defined in the x87 extended format: every operation rounds to a
// 64-bit mantissa, to nearest with ties to even. Linux starts programs so; Windows may start them
// with the x87 unit rounding to 53 bits, and anything loaded later may change it again.

// Sets the x87 precision control to 64 bits and rounding to nearest (x87 and SSE), keeping the
// fault masks: faults are read from the flags, never trapped.
void SetExtendedArithmetic();

// Whether the x87 unit rounds to a 64-bit mantissa, to nearest, with every fault masked, and SSE
// rounds to nearest.
bool ExtendedArithmeticInForce();

}  // namespace ortan
