#include "server/logs/log_line.h"

#include <algorithm>
#include <cstdio>

namespace ortan {

namespace {

bool Bare(unsigned char byte) {
  return byte > 0x20 && byte < 0x7f && byte != '"' && byte != '\\';
}

}  // namespace

std::string LogValue(std::string_view value) {
  if (!value.empty() &&
      std::ranges::all_of(value, [](char c) { return Bare(static_cast<unsigned char>(c)); })) {
    return std::string(value);
  }
  std::string quoted = "\"";
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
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
