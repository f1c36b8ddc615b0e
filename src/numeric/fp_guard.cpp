#include "numeric/fp_guard.h"

#include <cfenv>

#include "numeric/fp_state.h"

namespace ortan {

namespace {

void ThrowOnFloatingPointFault() {
  const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  std::feclearexcept(FE_ALL_EXCEPT);
  // A fault stops the computation at its first occurrence; here only the flags are left. A NaN
  // or an infinity spreads silently, except that an infinity can later give an invalid
  // operation (inf - inf, inf * 0), so a division by zero or an overflow is taken as the cause
  // when it was raised together with an invalid operation.
  if (raised & FE_DIVBYZERO) throw FloatingPointError(kDivisionByZeroMessage);
  if (raised & FE_OVERFLOW) throw FloatingPointError(kOverflowMessage);
  if (raised & FE_INVALID) throw FloatingPointError(kInvalidOperationMessage);
}

}  // namespace

void RunGuarded(GuardedWork work, void* context) {
  // Something loaded into the process (a driver, a plug-in) may have changed the control word
  // since start-up; the answers are defined in the extended format only.
  SetExtendedArithmetic();
  std::feclearexcept(FE_ALL_EXCEPT);
  GuardedWork volatile opaque = work;
  opaque(context);
  ThrowOnFloatingPointFault();
}

}  // namespace ortan
