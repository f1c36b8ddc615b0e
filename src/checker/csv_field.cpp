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

std::string SpreadsheetCsvField(std::string_view text, char separator) {
  std::string field;
  AppendSpreadsheetCsvField(field, text, separator);
  return field;
}

void AppendSpreadsheetCsvField(std::string& to, std::string_view text, char separator) {
  constexpr std::string_view kFormulaStarts = "=+-@\t\r";
  // A plain loop: find_first_of looks each character up in the set by a call of its own.
  const bool quoted = std::any_of(text.begin(), text.end(), [separator](char c) {
    return c == separator || c == '"' || c == '\r' || c == '\n';
  });
  if (quoted) to += '"';
  if (!text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos &&
      !IsPlainDecimalNumber(text)) {
    to += '\'';
  }
  if (!quoted) {
    to += text;
    return;
  }
  for (const char c : text) {
    if (c == '"') to += '"';
    to += c;
  }
  to += '"';
}

std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  if (!SplitCsvLine(line, fields)) return std::nullopt;
  return fields;
}

bool SplitCsvLine(std::string_view line, std::vector<std::string>& fields) {
  std::size_t count = 0;
  // The next field, reusing a string from an earlier line where there is one.
  const auto next = [&]() -> std::string& {
    if (count == fields.size()) fields.emplace_back();
    std::string& field = fields[count++];
    field.clear();
    return field;
  };
  std::string* field = &next();
  bool quoted = false;
  std::size_t i = 0;
  // Moves from one comma or quote to the next, taking the text between them whole.
  while (i < line.size()) {
    std::size_t stop = i;
    while (stop < line.size() && line[stop] != '"' && (quoted || line[stop] != ',')) ++stop;
    if (stop == line.size()) {
      field->append(line.substr(i));
      break;
    }
    field->append(line.substr(i, stop - i));
    i = stop + 1;
    if (line[stop] == ',') {
      field = &next();
    } else if (!quoted) {
      quoted = true;
    } else if (i < line.size() && line[i] == '"') {
      *field += '"';  // a doubled quote inside a quoted field
      ++i;
    } else {
      quoted = false;
    }
  }
  fields.resize(count);
  return !quoted;
}

}  // namespace ortan
