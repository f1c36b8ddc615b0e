#include "checker/csv_field.h"

#include <algorithm>

namespace ortan {

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string SpreadsheetCsvField(std::string_view text) {
  std::string field;
  AppendSpreadsheetCsvField(field, text);
  return field;
}

void AppendSpreadsheetCsvField(std::string& to, std::string_view text) {
  constexpr std::string_view kFormulaStarts = "=+-@\t\r";
  const bool quoted = text.find_first_of(",\"\r\n") != std::string_view::npos;
  if (quoted) to += '"';
  if (!text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos) to += '\'';
  for (const char c : text) {
    if (c == '"') to += '"';
    to += c;
  }
  if (quoted) to += '"';
}

std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  fields.reserve(static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1);
  fields.emplace_back();
  bool quoted = false;
  std::size_t i = 0;
  // Moves from one comma or quote to the next, taking the text between them whole.
  while (i < line.size()) {
    std::size_t stop = i;
    while (stop < line.size() && line[stop] != '"' && (quoted || line[stop] != ',')) ++stop;
    if (stop == line.size()) {
      fields.back().append(line.substr(i));
      break;
    }
    fields.back().append(line.substr(i, stop - i));
    i = stop + 1;
    if (line[stop] == ',') {
      fields.emplace_back();
    } else if (!quoted) {
      quoted = true;
    } else if (i < line.size() && line[i] == '"') {
      fields.back() += '"';  // a doubled quote inside a quoted field
      ++i;
    } else {
      quoted = false;
    }
  }
  if (quoted) return std::nullopt;
  return fields;
}

}  // namespace ortan
