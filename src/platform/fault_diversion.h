#pragma once

#include "platform/fault_injection.h"

namespace ortan {

// Puts the failing stand-in for `operation` in the table of system calls, or the real call back.
// One implementation per platform.
void DivertThroughFault(FileOperation operation, bool divert);

// For the stand-in, on each call: the error this call fails with, or 0 when it goes ahead.
int InjectedError(FileOperation operation);

}  // namespace ortan
