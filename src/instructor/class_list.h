#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "instructor/tool_failure.h"
#include "instructor/translation.h"

namespace ortan {

// One place named by the class list.
struct ClassListEntry {
  int group = 0;
  int number = 0;
  std::string cp1251Name;  // 1..30 characters of Windows-1251
  int line = 0;            // where the list gives it
  // The student's id beside the name (a student number, a learning-management system's user id
  // or e-mail): UTF-8, at most 64 bytes, no control character; empty when the list gives none.
  std::string id{};
};

// The faults of a class list that a refusal names, at most; then how many more there are.
inline constexpr std::size_t kShownClassListFaults = 50;

// A class list refused: one message for each fault, "FILE line N: cause", in the order of the
// lines, the last one telling how many more there are past kShownClassListFaults. what() holds
// them one a line.
class ClassListRefused : public ToolFailure {
 public:
  explicit ClassListRefused(std::vector<std::string> faults);
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  std::vector<std::string> faults_;
};

// Reads a class list: UTF-8 CSV with the header "group,number,name" or "group,number,name,id",
// one place a line, quoted fields allowed. Any fault refuses the whole list with a ClassListRefused
// that names every faulty line (a wrong header alone, as nothing after it can be read): a misquoted
// field, a group or number out of range, a place given twice, or a name that is empty, longer than
// 30 characters, not UTF-8, holding a character Windows-1251 cannot store (named, with its code
// point) or a control character, or an id that is longer than 64 bytes, not UTF-8 or holding a
// control character. The messages speak `language`.
std::vector<ClassListEntry> ReadClassList(const std::filesystem::path& file, Language language);

// The same for the text of a list; `source` names it in messages.
std::vector<ClassListEntry> ParseClassList(std::string_view text, const std::string& source,
                                           Language language);

// A list read as ParseClassList reads it, its faults given rather than thrown: every faulty
// line's message (as ClassListRefused holds them), or the places when there is none.
struct ClassListCheck {
  std::vector<ClassListEntry> entries;
  std::vector<std::string> faults;
};
ClassListCheck CheckClassList(std::string_view text, const std::string& source, Language language);

}  // namespace ortan
