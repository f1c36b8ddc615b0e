#pragma once

#include <stdexcept>

namespace ortan {

// A floating-point fault met by a solver: invalid operation, division by zero or overflow.
class FloatingPointError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kInvalidOperationMessage = "Invalid floating point operation";
inline constexpr const char* kDivisionByZeroMessage = "Floating point division by zero";
inline constexpr const char* kOverflowMessage = "Floating point overflow";

// Work run under the guard: a plain function with a pointer to its own data.
using GuardedWork = void (*)(void* context);

// Puts the extended arithmetic in force, clears the fault flags, runs `work(context)` and throws
// FloatingPointError for any invalid operation, division by zero or overflow it raised; underflow,
// denormal operands and inexact results pass silently. `work` is called through a pointer that the
// compiler cannot see through, so no operation of it can be folded, hoisted above the flag clear
// or sunk below the test.
void RunGuarded(GuardedWork work, void* context);

}  // namespace ortan
