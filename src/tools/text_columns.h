#pragma once

#include <cstddef>
#include <string>

namespace ortan {

// Width in characters of UTF-8 text: a Russian heading takes two bytes a letter.
std::size_t TextWidth(const std::string& utf8);

// `text` with spaces before (PadLeft) or after (PadRight) it up to `width` characters.
std::string PadLeft(const std::string& text, std::size_t width);
std::string PadRight(const std::string& text, std::size_t width);

// The width of a column: its heading's, or `least`, whichever is wider.
std::size_t ColumnWidth(const std::string& heading, std::size_t least);

}  // namespace ortan
