#pragma once

#include <ostream>
#include <string>

#include "tools/place_progress.h"

namespace ortan {

// Writes the progress of the register as one self-contained HTML page (UTF-8, inline style, no
// script): per group a table with a row per place and a column per topic 1..30, each cell
// coloured by the answers found correct and showing the number of checks, with totals per
// topic and per place. `registerName` names the register in the title.
void WriteProgressReport(std::ostream& out, const RegisterProgress& progress,
                         const std::string& registerName);

}  // namespace ortan
