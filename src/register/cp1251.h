#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ortan {

// Names are stored as Windows-1251 bytes; everything else in the program speaks UTF-8.
// Every byte decodes (the one unassigned byte, 0x98, as U+0098).
std::string Cp1251ToUtf8(std::string_view cp1251);
// Empty when the text is not valid UTF-8 or holds a character that Windows-1251 cannot store.
std::optional<std::string> Utf8ToCp1251(std::string_view utf8);
// The number of characters of a valid UTF-8 text.
std::size_t Utf8Length(std::string_view utf8);

}  // namespace ortan
