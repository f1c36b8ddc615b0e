#pragma once

#include <string>

#include "register/register_place.h"

namespace ortan {

// Where a place's history is shown.
std::string HistoryPath(int group, int number);

// The progress of the register at `registerPlace` as `ortan-register report` shows it, read afresh
// (read-only, each record under its shared lock), each place's name leading to its history.
// Throws ToolFailure naming the register when it cannot be read.
std::string ProgressSection(const RegisterPlace& registerPlace);

}  // namespace ortan
