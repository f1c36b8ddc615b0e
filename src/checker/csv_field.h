#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ortan {

// One CSV field: as it is, or quoted with its quotes doubled when it holds a comma, a quote or a
// line break.
std::string CsvField(std::string_view text);

// The same for a file that a spreadsheet may open: a text starting with '=', '+', '-', '@', a
// tab or a carriage return would be taken as a formula, so it gets a leading apostrophe, unless
// it is a plain decimal number, which a spreadsheet takes as the number it is. `separator` is the
// file's (';' for a spreadsheet set to a language that writes a decimal comma).
std::string SpreadsheetCsvField(std::string_view text, char separator = ',');
// The same, appended to `to`.
void AppendSpreadsheetCsvField(std::string& to, std::string_view text, char separator = ',');

// Optional sign, digits with an optional decimal point (at least one digit), optional exponent:
// -3, +2.5, -1.5e-3, -.5.
bool IsPlainDecimalNumber(std::string_view text);

// The fields of one CSV line: quoted fields may hold commas and doubled quotes. nullopt when a
// quote is left open, as in a line torn by a failed append.
std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line);
// The same into `fields`, whose strings are reused, so that splitting many lines does not
// allocate for each; false when a quote is left open.
bool SplitCsvLine(std::string_view line, std::vector<std::string>& fields);

}  // namespace ortan
