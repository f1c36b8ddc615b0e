/*
 * Splits a settings text into trimmed key and value pairs, numbering every physical line so that
 * errors point at the right one. What the keys mean, and whether they may repeat, is left to the
 * callers.
 */
#include "server/courses/setting_lines.h"

namespace ortan {

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::vector<SettingLine> ReadSettingLines(std::string_view text) {
  std::vector<SettingLine> lines;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline consumes the rest, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    for (const char c : line) {
      const auto byte = static_cast<unsigned char>(c);
      // The unsigned byte keeps UTF-8 text above 0x7f from comparing as negative. Comments are
      // checked too.
      if ((byte < 0x20 && c != '\t' && c != '\r') || byte == 0x7f) {
        throw SettingsError(number, "a control character is no setting");
      }
    }
    line = Trimmed(line);
    if (line.empty() || line.front() == '#') continue;
    // The first "=" divides: "a = b=c" gives "a" and "b=c". An empty value passes.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      throw SettingsError(number, "a setting is written KEY = VALUE");
    }
    const std::string_view key = Trimmed(line.substr(0, equals));
    if (key.empty()) throw SettingsError(number, "a setting is written KEY = VALUE");
    lines.push_back({number, std::string(key), std::string(Trimmed(line.substr(equals + 1)))});
  }
  return lines;
}

}  // namespace ortan
