#include "numeric/fp_state.h"

#include <cstdint>

namespace ortan {

namespace {

// The x87 control word: bits 0..5 mask the faults, 8..9 set the precision, 10..11 the rounding.
constexpr std::uint16_t kX87FaultMasks = 0x003F;
constexpr std::uint16_t kX87PrecisionBits = 0x0300;
constexpr std::uint16_t kX87Precision64 = 0x0300;
constexpr std::uint16_t kX87RoundingBits = 0x0C00;
// MXCSR, which double arithmetic uses: bits 7..12 mask the faults, 13..14 set the rounding.
constexpr std::uint32_t kSseFaultMasks = 0x1F80;
constexpr std::uint32_t kSseRoundingBits = 0x6000;

std::uint16_t ReadX87Control() {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

void WriteX87Control(std::uint16_t word) {
  asm volatile("fldcw %0" : : "m"(word));
}

std::uint32_t ReadSseControl() {
  std::uint32_t word;
  asm volatile("stmxcsr %0" : "=m"(word));
  return word;
}

void WriteSseControl(std::uint32_t word) {
  asm volatile("ldmxcsr %0" : : "m"(word));
}

// Round to nearest is zero in both rounding fields.
std::uint16_t WantedX87Control(std::uint16_t word) {
  return static_cast<std::uint16_t>((word & ~(kX87PrecisionBits | kX87RoundingBits)) |
                                    kX87Precision64 | kX87FaultMasks);
}

std::uint32_t WantedSseControl(std::uint32_t word) {
  return (word & ~kSseRoundingBits) | kSseFaultMasks;
}

}  // namespace

void SetExtendedArithmetic() {
  const std::uint16_t x87 = ReadX87Control();
  if (x87 != WantedX87Control(x87)) WriteX87Control(WantedX87Control(x87));
  const std::uint32_t sse = ReadSseControl();
  if (sse != WantedSseControl(sse)) WriteSseControl(WantedSseControl(sse));
}

bool ExtendedArithmeticInForce() {
  const std::uint16_t x87 = ReadX87Control();
  const std::uint32_t sse = ReadSseControl();
  return x87 == WantedX87Control(x87) && sse == WantedSseControl(sse);
}

}  // namespace ortan
