#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace ortan {

// One line of the service's log: `time=… level=… event=…` and then the keys in the order added,
// each `key=value`. A value is written bare when it holds only printable ASCII other than quotes
// and backslashes, else quoted with `\"`, `\\`, `\n`, `\r`, `\t` and `\xNN` for every other control
// byte and every byte beyond ASCII that is no well-formed UTF-8 of a shown character (names stay
// readable; C1 controls and the line and paragraph separators do not pass): a value sent by a
// client can never end a line or forge a key.
class LogLine {
 public:
  LogLine(std::chrono::system_clock::time_point time, std::string_view level,
          std::string_view event);

  LogLine& Add(std::string_view key, std::string_view value);
  LogLine& Add(std::string_view key, long long value);

  // The line, ending in '\n'.
  std::string Text() const;

 private:
  std::string text_;
};

// `value` as a log line writes it.
std::string LogValue(std::string_view value);

// ISO 8601 in UTC with milliseconds: 2027-01-04T07:15:32.123Z.
std::string LogTime(std::chrono::system_clock::time_point time);

}  // namespace ortan
