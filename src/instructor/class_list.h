#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "instructor/translation.h"

namespace ortan {

// One place named by the class list.
struct ClassListEntry {
  int group = 0;
  int number = 0;
  std::string cp1251Name;  // 1..30 characters of Windows-1251
  int line = 0;            // where the list gives it
};

// Reads a class list: UTF-8 CSV with the header "group,number,name", one place a line, quoted
// fields allowed. Any fault refuses the whole list with a ToolFailure naming the file and line:
// a malformed line or header, a group or number out of range, a place given twice, or a name
// that is empty, longer than 30 characters, not storable in Windows-1251 or holding a control
// character. The messages speak `language`.
std::vector<ClassListEntry> ReadClassList(const std::filesystem::path& file, Language language);

// The same for the text of a list; `source` names it in messages.
std::vector<ClassListEntry> ParseClassList(std::string_view text, const std::string& source,
                                           Language language);

// A list read past its faults: every line's fault, each message naming its line as
// ParseClassList's does, and the places of the lines without one. A malformed line or header
// ends the reading there (what follows cannot be told apart).
struct ClassListCheck {
  std::vector<ClassListEntry> entries;
  std::vector<std::string> faults;
};
ClassListCheck CheckClassList(std::string_view text, const std::string& source, Language language);

}  // namespace ortan
