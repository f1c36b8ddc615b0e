/*
 * Runs small floating-point operations under the guard and checks what comes out: a fault's kind
 * and message, silence, or a plain result. RaisedFault turns the thrown FloatingPointError into an
 * optional, and FaultOf reduces that to its message. The last test alters the thread's x87 control
 * word and relies on the guarded call to restore extended arithmetic.
 */
#include "numeric/fp_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "numeric/elementary.h"
#include "numeric/extended.h"
#include "numeric/fp_state.h"
#include "numeric/guarded_call.h"

namespace ortan {
namespace {

// Opaque to the optimiser, so that the faulting operations happen at run time.
volatile long double zero = 0.0L;
volatile long double minusOne = -1.0L;
// Squared this is 1e9800, past the extended maximum of about 1.19e4932.
volatile long double huge = 1e4900L;
volatile long double tiny = 1e-4940L;
volatile long double sink;

// The fault `work` raised, if any.
std::optional<FloatingPointFault> RaisedFault(void (*work)(), std::string* message = nullptr) {
  try {
    // The callback takes only a void*, so the address of `work` is passed and dereferenced inside;
    // `work` outlives the call.
    RunGuarded([](void* context) { (*static_cast<void (**)()>(context))(); }, &work);
  } catch (const FloatingPointError& e) {
    if (message) *message = e.what();
    return e.fault();
  }
  return std::nullopt;
}

// Empty when nothing was raised, because RaisedFault writes the message only on a fault.
std::string FaultOf(void (*work)()) {
  std::string message;
  RaisedFault(work, &message);
  return message;
}

TEST(RunGuarded, ReportsEachFaultByItsKindWithItsMessage) {
  using enum FloatingPointFault;
  const struct {
    void (*work)();
    FloatingPointFault fault;
    const char* message;
  } cases[] = {
      {[] { sink = Sqrt(minusOne); }, InvalidOperation, kInvalidOperationMessage},
      {[] { sink = Ln(minusOne); }, InvalidOperation, kInvalidOperationMessage},
      {[] { sink = 1.0L / zero; }, DivisionByZero, kDivisionByZeroMessage},
      {[] { sink = zero / zero; }, InvalidOperation, kInvalidOperationMessage},
      {[] { sink = huge * huge; }, Overflow, kOverflowMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    std::string message;
    EXPECT_EQ(RaisedFault(c.work, &message), c.fault);
    EXPECT_EQ(message, c.message);
  }
}

TEST(RunGuarded, UnderflowAndInexactPassSilently) {
  EXPECT_EQ(FaultOf([] { sink = tiny * tiny; }), "");
  EXPECT_EQ(FaultOf([] { sink = 1.0L / 3.0L + zero; }), "");
}

TEST(RunGuarded, FlagsRaisedBeforeTheCallDoNotCount) {
  // Leaves the divide-by-zero flag set outside the guard, so an empty guarded call would report it
  // if old flags counted.
  sink = 1.0L / zero;
  EXPECT_EQ(FaultOf([] {}), "");
}

TEST(RunGuarded, ReturnsTheResult) {
  EXPECT_EQ(Guarded([] { return 42; }), 42);
}

TEST(RunGuarded, PutsTheExtendedArithmeticBackInForce) {
  // As a Windows program may start: doubles' precision and rounding towards zero.
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  // Clears bits 8-11, then sets precision control to 10 (53-bit) and rounding control to 11
  // (towards zero).
  const std::uint16_t roundedToDoubles = static_cast<std::uint16_t>((word & ~0x0F00) | 0x0E00);
  asm volatile("fldcw %0" : : "m"(roundedToDoubles));
  ASSERT_FALSE(ExtendedArithmeticInForce());

  const Extended third = Guarded([] { return 1.0L / (3.0L + zero); });
  EXPECT_TRUE(ExtendedArithmeticInForce());
  EXPECT_EQ(third, 1.0L / 3.0L);
}

}  // namespace
}  // namespace ortan
