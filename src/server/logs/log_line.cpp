/*
 * Formats log lines as key=value text that stays on one line whatever the values contain.
 * LogLine's constructor writes the time, level and event, and each Add appends one more pair, with
 * its value passed through LogValue. LogValue copies a plain value as it is and otherwise builds a
 * quoted form, asking ShownCharacterLength which bytes beyond ASCII may stand unescaped.
 */
#include "server/logs/log_line.h"

#include <algorithm>
#include <cstdio>

namespace ortan {

namespace {

bool Bare(unsigned char byte) {
  return byte > 0x20 && byte < 0x7f && byte != '"' && byte != '\\';
}

// The length of the well-formed UTF-8 sequence of a character beyond ASCII at the start of
// `text` that a viewer shows as one (no C1 control, no line or paragraph separator); 0 for any
// other byte.
std::size_t ShownCharacterLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  // 0xc0 and 0xc1 could only begin overlong forms, and leads above 0xf4 would pass U+10FFFF, so
  // neither is accepted.
  const std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                             : lead >= 0xe0 && lead <= 0xef ? 3
                             : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                            : 0;
  if (length == 0 || text.size() < length) return 0;
  // The shift leaves the lead's payload bits: 0x1f for two bytes, 0x0f for three, 0x07 for four.
  char32_t point = lead & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return 0;
    point = (point << 6) | (byte(i) & 0x3f);
  }
  // Indexed by length, the smallest point that needs that many bytes: e0 80 80 decodes to 0, below
  // 0x800, and is refused as overlong.
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < least[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return 0;
  if (point <= 0x9f || point == 0x2028 || point == 0x2029) return 0;
  return length;
}

}  // namespace

std::string LogValue(std::string_view value) {
  // An empty value is quoted as "", so that the key is not left with nothing after its equals
  // sign.
  if (!value.empty() &&
      std::ranges::all_of(value, [](char c) { return Bare(static_cast<unsigned char>(c)); })) {
    return std::string(value);
  }
  std::string quoted = "\"";
  for (std::size_t at = 0; at < value.size();) {
    const char c = value[at];
    const auto byte = static_cast<unsigned char>(c);
    if (const std::size_t length = byte >= 0x80 ? ShownCharacterLength(value.substr(at)) : 0;
        length > 0) {
      quoted += value.substr(at, length);
      at += length;
      continue;
    }
    // A refused sequence is escaped byte by byte: U+2028, the bytes e2 80 a8, becomes
    // \xe2\x80\xa8.
    ++at;
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        if (byte >= 0x20 && byte < 0x7f) {
          quoted += c;
        } else {
          char escaped[5];
          std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(byte));
          quoted += escaped;
        }
    }
  }
  return quoted + "\"";
}

std::string LogTime(std::chrono::system_clock::time_point time) {
  const auto millis = std::chrono::floor<std::chrono::milliseconds>(time);
  // Floor, unlike a cast, keeps the time of day non-negative for moments before 1970.
  const auto day = std::chrono::floor<std::chrono::days>(millis);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss clock(millis - day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", int(date.year()),
                unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                int(clock.minutes().count()), int(clock.seconds().count()),
                int(clock.subseconds().count()));
  return text;
}

LogLine::LogLine(std::chrono::system_clock::time_point time, std::string_view level,
                 std::string_view event) {
  text_ = "time=" + LogTime(time);
  Add("level", level);
  Add("event", event);
}

// The key is written unescaped, so callers must pass a bare word.
LogLine& LogLine::Add(std::string_view key, std::string_view value) {
  text_ += ' ';
  text_ += key;
  text_ += '=';
  text_ += LogValue(value);
  return *this;
}

LogLine& LogLine::Add(std::string_view key, long long value) {
  return Add(key, std::to_string(value));
}

std::string LogLine::Text() const {
  return text_ + "\n";
}

}  // namespace ortan
