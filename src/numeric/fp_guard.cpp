#include "numeric/fp_guard.h"

#include <cstdint>

#include "numeric/fp_state.h"

namespace ortan {

namespace {

const char* MessageOf(FloatingPointFault fault) {
  switch (fault) {
    case FloatingPointFault::InvalidOperation:
      return kInvalidOperationMessage;
    case FloatingPointFault::DivisionByZero:
      return kDivisionByZeroMessage;
    case FloatingPointFault::Overflow:
      break;
  }
  return kOverflowMessage;
}

// The fault flags of the x87 status word and of MXCSR share their places: bit 0 an invalid
// operation, bit 2 a division by zero, bit 3 an overflow. Reading and clearing them directly
// costs a few cycles, where the library's <cfenv> saves and loads the whole environment, and
// behaves the same with every C library.
constexpr unsigned kInvalid = 0x01;
constexpr unsigned kDivisionByZero = 0x04;
constexpr unsigned kOverflow = 0x08;
constexpr unsigned kAllFlags = 0x3F;

void ClearFaultFlags() {
  std::uint32_t sse;
  asm volatile("stmxcsr %0" : "=m"(sse));
  sse &= ~kAllFlags;
  asm volatile("fnclex\n\tldmxcsr %0" : : "m"(sse));
}

unsigned RaisedFaultFlags() {
  std::uint16_t x87;
  std::uint32_t sse;
  asm volatile("fnstsw %0\n\tstmxcsr %1" : "=m"(x87), "=m"(sse));
  return (x87 | sse) & kAllFlags;
}

void ThrowOnFloatingPointFault() {
  const unsigned raised = RaisedFaultFlags();
  ClearFaultFlags();
  // A fault stops the computation at its first occurrence; here only the flags are left. A NaN
  // or an infinity spreads silently, except that an infinity can later give an invalid
  // operation (inf - inf, inf * 0), so a division by zero or an overflow is taken as the cause
  // when it was raised together with an invalid operation.
  if (raised & kDivisionByZero) throw FloatingPointError(FloatingPointFault::DivisionByZero);
  if (raised & kOverflow) throw FloatingPointError(FloatingPointFault::Overflow);
  if (raised & kInvalid) throw FloatingPointError(FloatingPointFault::InvalidOperation);
}

}  // namespace

FloatingPointError::FloatingPointError(FloatingPointFault fault)
    : std::runtime_error(MessageOf(fault)), fault_(fault) {}

void RunGuarded(GuardedWork work, void* context) {
  // Something loaded into the process (a driver, a plug-in) may have changed the control word
  // since start-up; the answers are defined in the extended format only.
  SetExtendedArithmetic();
  ClearFaultFlags();
  GuardedWork volatile opaque = work;
  opaque(context);
  ThrowOnFloatingPointFault();
}

}  // namespace ortan
