#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ortan {

// The first part of a name that keeps it out of the register, as a message names it.
struct NameCharacterFault {
  enum class Kind {
    kNotUtf8,     // a byte that begins no UTF-8 character: `shown` is "\xNN"
    kUnstorable,  // a character Windows-1251 has not
    kControl,     // a control character
  };
  Kind kind;
  std::string shown;  // the character, a combining mark with the character it marks
  char32_t codePoint = 0;
};

// The first byte that is not UTF-8, else the first character that Windows-1251 cannot store,
// else the first control character (C0 or DEL) of `utf8`; none for a name the register can hold.
std::optional<NameCharacterFault> FirstNameFault(std::string_view utf8);

// "U+0308": how a message names a code point.
std::string CodePointName(char32_t codePoint);

}  // namespace ortan
