#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ortan {

// One "key = value" line of a settings file, both sides without their surrounding blanks.
struct SettingLine {
  int number;  // from 1
  std::string key;
  std::string value;
};

// A settings file that cannot be taken: the line (from 1; 0 for the file as a whole) and why.
class SettingsError : public std::runtime_error {
 public:
  SettingsError(int line, const std::string& why) : std::runtime_error(why), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// The settings of `text`: "key = value" lines; blank lines and lines starting with "#" say
// nothing. Throws SettingsError for a line without "=" or without a key, and for bytes that are
// no text (a NUL, a control character other than a tab).
std::vector<SettingLine> ReadSettingLines(std::string_view text);

}  // namespace ortan
