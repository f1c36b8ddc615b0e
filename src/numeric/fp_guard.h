#pragma once

#include <stdexcept>
#include <utility>

namespace ortan {

// A floating-point fault met by a solver: invalid operation, division by zero or overflow.
class FloatingPointError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kInvalidOperationMessage = "Invalid floating point operation";
inline constexpr const char* kDivisionByZeroMessage = "Floating point division by zero";
inline constexpr const char* kOverflowMessage = "Floating point overflow";

void ClearFloatingPointFaults();
// Throws FloatingPointError if a fault flag was raised since the last clear.
void ThrowOnFloatingPointFault();

// Runs `work` with the fault flags cleared and reports any fault it raised. Underflow, denormal
// operands and inexact results pass silently.
template <class Work>
decltype(auto) RunGuarded(Work&& work) {
  ClearFloatingPointFaults();
  if constexpr (std::is_void_v<decltype(std::forward<Work>(work)())>) {
    std::forward<Work>(work)();
    ThrowOnFloatingPointFault();
  } else {
    auto result = std::forward<Work>(work)();
    ThrowOnFloatingPointFault();
    return result;
  }
}

}  // namespace ortan
