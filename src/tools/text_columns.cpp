/*
 * Aligns table columns by counting characters instead of bytes.
 */
#include "tools/text_columns.h"

#include <algorithm>

namespace ortan {

std::size_t TextWidth(const std::string& utf8) {
  std::size_t width = 0;
  // Continuation bytes add 0 and all others 1, so a two-byte Cyrillic letter counts once.
  for (const char c : utf8) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return width;
}

std::string PadLeft(const std::string& text, std::size_t width) {
  const std::size_t used = TextWidth(text);
  // Text that is already wide enough is returned whole, never cut; the test also keeps the
  // unsigned subtraction from wrapping.
  return used < width ? std::string(width - used, ' ') + text : text;
}

std::string PadRight(const std::string& text, std::size_t width) {
  const std::size_t used = TextWidth(text);
  return used < width ? text + std::string(width - used, ' ') : text;
}

std::size_t ColumnWidth(const std::string& heading, std::size_t least) {
  return std::max(TextWidth(heading), least);
}

}  // namespace ortan
