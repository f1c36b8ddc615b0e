/*
 * Makes outside text fit for a message. TerminalText walks it one UTF-8 sequence at a time,
 * copying good sequences and escaping the rest, and ShortPrefix cuts by characters, not bytes.
 */
#include "instructor/shown_text.h"

#include <cstdio>

namespace ortan {

namespace {

// The length of the UTF-8 sequence at the start of `text`, or 0 when it is not one.
std::size_t SequenceLength(std::string_view text) {
  // Reads the first byte unchecked, so `text` must not be empty.
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  char32_t least = 0;
  if (lead < 0x80) return 1;
  // Lead bytes 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    least = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  // The shift keeps just the lead's payload bits: for 0xE2, length 3, the mask is 0x0F and leaves
  // 2.
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // Refuses overlong forms, values past Unicode's end and surrogates, none of which is valid
  // UTF-8.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

bool IsControl(std::string_view sequence) {
  const auto first = static_cast<unsigned char>(sequence[0]);
  if (sequence.size() == 1) return first < 0x20 || first == 0x7F;
  // U+0080..U+009F, which some terminals take as escape sequences.
  return first == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0;
}

void AppendEscaped(std::string& to, std::string_view bytes) {
  for (const char c : bytes) {
    // Exactly room for a backslash, x, two digits and the terminating zero.
    char code[5];
    std::snprintf(code, sizeof code, "\\x%02X",
                  static_cast<unsigned>(static_cast<unsigned char>(c)));
    to += code;
  }
}

}  // namespace

std::string TerminalText(std::string_view utf8) {
  std::string shown;
  shown.reserve(utf8.size());
  while (!utf8.empty()) {
    const std::size_t length = SequenceLength(utf8);
    // An invalid byte is consumed alone, so decoding resumes at the very next byte and a good
    // character after it survives.
    const std::string_view sequence = utf8.substr(0, length == 0 ? 1 : length);
    if (length == 0 || IsControl(sequence)) {
      AppendEscaped(shown, sequence);
    } else {
      shown += sequence;
    }
    utf8.remove_prefix(sequence.size());
  }
  return shown;
}

std::string ShortPrefix(std::string_view utf8, std::size_t characters) {
  std::size_t counted = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // Continuation bytes do not count, so a cut falls only before a byte that starts a character.
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
    // Reached at the first character beyond the limit; a text of exactly `characters` characters
    // is returned whole, without the ellipsis.
    if (counted++ == characters) return std::string(utf8.substr(0, i)) + "…";
  }
  return std::string(utf8);
}

}  // namespace ortan
