#pragma once

#include <stdexcept>

namespace ortan {

inline constexpr const char* kInvalidOperationMessage = "Invalid floating point operation";
inline constexpr const char* kDivisionByZeroMessage = "Floating point division by zero";
inline constexpr const char* kOverflowMessage = "Floating point overflow";

enum class FloatingPointFault { InvalidOperation, DivisionByZero, Overflow };

// A floating-point fault met by a solver, with the run-time message of its kind.
class FloatingPointError : public std::runtime_error {
 public:
  explicit FloatingPointError(FloatingPointFault fault);
  FloatingPointFault fault() const { return fault_; }

 private:
  FloatingPointFault fault_;
};

// Work run under the guard: a plain function with a pointer to its own data.
using GuardedWork = void (*)(void* context);

// Puts the extended arithmetic in force, clears the fault flags, runs `work(context)` and throws
// FloatingPointError for any invalid operation, division by zero or overflow it raised; underflow,
// denormal operands and inexact results pass silently. `work` is called through a pointer that the
// compiler cannot see through, so no operation of it can be folded, hoisted above the flag clear
// or sunk below the test.
void RunGuarded(GuardedWork work, void* context);

}  // namespace ortan
