/*
 * Finds the first thing in a name that keeps it from being stored in Windows-1251. FirstNameFault
 * decodes one character at a time and tries to convert it alone; bad UTF-8 or an unstorable
 * character ends the search at once, while a control character is only remembered.
 */
#include "instructor/name_characters.h"

#include <cstdint>
#include <cstdio>

#include "register/cp1251.h"

namespace ortan {

namespace {

struct Decoded {
  char32_t codePoint = 0;
  std::size_t size = 0;  // 0: not UTF-8
};

// The character that starts at `pos`, with the rules of UTF-8 (no overlong form, no surrogate).
Decoded DecodeAt(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<std::uint8_t>(text[pos]);
  if (lead < 0x80) return {lead, 1};
  std::size_t size = 0;
  char32_t c = 0;
  // The lead byte's high bits give the length, its low bits the start of the value. D0 96 starts
  // with 0x10 and takes 0x16 from the second byte: 0x10 * 64 + 0x16 = U+0416.
  if ((lead & 0xE0) == 0xC0) {
    size = 2, c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    size = 3, c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    size = 4, c = lead & 0x07;
  } else {
    return {};
  }
  // A character cut short by the end of the text is refused before its missing bytes are read.
  if (pos + size > text.size()) return {};
  for (std::size_t i = 1; i < size; ++i) {
    const auto next = static_cast<std::uint8_t>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return {};
    c = (c << 6) | (next & 0x3F);
  }
  // Indexed by length, the least value that needs it: C0 80 decodes to 0, below 0x80, and is
  // refused as overlong.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[size] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
  return {c, size};
}

// The marks Unicode sets on the character before them, which show nothing alone.
bool IsCombiningMark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) ||
         (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

std::string ByteName(std::uint8_t byte) {
  char name[8];
  std::snprintf(name, sizeof name, "\\x%02X", byte);
  return name;
}

}  // namespace

std::string CodePointName(char32_t codePoint) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  return name;
}

std::optional<NameCharacterFault> FirstNameFault(std::string_view utf8) {
  std::optional<NameCharacterFault> control;
  std::size_t previous = 0;  // where the character before starts
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Decoded decoded = DecodeAt(utf8, pos);
    if (decoded.size == 0) {
      return NameCharacterFault{NameCharacterFault::Kind::kNotUtf8,
                                ByteName(static_cast<std::uint8_t>(utf8[pos]))};
    }
    const std::string_view character = utf8.substr(pos, decoded.size);
    if (!Utf8ToCp1251(character)) {
      // A mark is reported with the character it sits on, so that the text can be seen: for U+0438
      // followed by U+0306 both are given, but the code point is the mark's.
      const std::size_t from = IsCombiningMark(decoded.codePoint) ? previous : pos;
      return NameCharacterFault{NameCharacterFault::Kind::kUnstorable,
                                std::string(utf8.substr(from, pos + decoded.size - from)),
                                decoded.codePoint};
    }
    // Only the first control character is kept, and it is returned only if the rest of the name
    // has no other fault: a tab before a broken byte yields the broken byte.
    if (!control && (decoded.codePoint < 0x20 || decoded.codePoint == 0x7F)) {
      control = NameCharacterFault{NameCharacterFault::Kind::kControl, std::string(character),
                                   decoded.codePoint};
    }
    previous = pos;
    pos += decoded.size;
  }
  return control;
}

}  // namespace ortan
