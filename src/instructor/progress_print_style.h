#pragma once

#include <string_view>

namespace ortan {

// The progress report on paper: A4 landscape sheets, each group's table with every topic and
// both totals within a sheet's width, its colours kept, a row never split across two sheets.
std::string_view ProgressPrintStyle();

}  // namespace ortan
