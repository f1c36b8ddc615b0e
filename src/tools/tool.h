#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "instructor/translation.h"

namespace ortan {

// Exit statuses of ortan-register.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// Runs ortan-register with the arguments after the program name; returns the exit status.
// Results go to `out`; help and error messages to `out` and `err` respectively. Everything it
// prints speaks `language`.
int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            Language language);

}  // namespace ortan
