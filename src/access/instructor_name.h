#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace ortan {

// The name an instructor logs in with. It goes into the journal's and the CSVs' cells and onto
// the pages, so it is plain text of one line: UTF-8, no control character, none of the
// characters that end or quote a CSV cell (',' ';' '"').
inline constexpr std::size_t kLongestInstructorName = 64;  // characters (code points)

enum class NameFault {
  Empty,             // nothing but spaces
  TooLong,           // more than kLongestInstructorName characters
  NotUtf8,           // bytes that are not UTF-8
  ControlCharacter,  // C0, DEL or C1
  Separator,         // ',' ';' or '"'
};

// `typed` without its leading and trailing spaces: the name it gives.
std::string_view TrimmedName(std::string_view typed);
// What keeps a (trimmed) name from being an instructor's; nothing when it is one.
std::optional<NameFault> InstructorNameFault(std::string_view name);

// What is wrong with a name, in English, for the service's messages.
std::string_view NameFaultText(NameFault fault);

}  // namespace ortan
