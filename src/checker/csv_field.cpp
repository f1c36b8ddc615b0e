#include "checker/csv_field.h"

#include <algorithm>

namespace ortan {

namespace {

// Skips the decimal digits at `i`; true when there was at least one.
bool SkipDigits(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  return i > start;
}

}  // namespace

bool IsPlainDecimalNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = SkipDigits(text, i);
  if (i < text.size() && text[i] == '.') {
    ++i;
    digits = SkipDigits(text, i) || digits;
  }
  if (!digits) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!SkipDigits(text, i)) return false;
  }
  return i == text.size();
}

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
  if (!text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos &&
      !IsPlainDecimalNumber(text)) {
    to += '\'';
  }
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
