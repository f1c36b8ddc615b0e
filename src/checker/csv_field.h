#pragma once

#include <string>
#include <string_view>

namespace ortan {

// One CSV field: as it is, or quoted with its quotes doubled when it holds a comma, a quote or a
// line break.
std::string CsvField(std::string_view text);

}  // namespace ortan
