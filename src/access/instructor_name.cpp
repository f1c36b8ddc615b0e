/*
 * Decides whether a text can be an instructor's name. InstructorNameFault walks the text one code
 * point at a time with DecodeAt and returns the first fault it meets. It does not trim, so a name
 * of spaces alone passes unless the caller ran TrimmedName first.
 */
#include "access/instructor_name.h"

namespace ortan {

namespace {

// The code point starting at `text[at]` and its length in bytes; nothing for a byte that starts
// no well-formed UTF-8 sequence (an overlong form, a surrogate, beyond U+10FFFF).
struct CodePoint {
  char32_t value;
  std::size_t length;
};
// Requires at < text.size(). For "п", bytes D0 BF, the lead gives 0x10 and the second byte 0x3F,
// so the value is 0x10 << 6 | 0x3F = 0x43F with length 2.
std::optional<CodePoint> DecodeAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return CodePoint{lead, 1};
  // The lead byte's marker bits, the sequence's length and the least code point it may hold.
  struct Form {
    unsigned char mask, marker;
    std::size_t length;
    char32_t least;
  };
  static constexpr Form kForms[] = {
      {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
  const Form* form = nullptr;
  for (const Form& candidate : kForms) {
    // The markers exclude one another, so at most one form fits. A continuation byte (0x80 to
    // 0xBF) or a lead from 0xF8 up fits none.
    if ((lead & candidate.mask) == candidate.marker) form = &candidate;
  }
  if (form == nullptr) return std::nullopt;
  const std::size_t length = form->length;
  char32_t value = lead & static_cast<unsigned char>(~form->mask);
  // Must precede the loop, which would otherwise read past the end of a sequence cut short.
  if (at + length > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (byte(i) & 0x3Fu);
  }
  // `least` catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
  if (value < form->least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  return CodePoint{value, length};
}

}  // namespace

std::string_view TrimmedName(std::string_view typed) {
  while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
  while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
  return typed;
}

std::optional<NameFault> InstructorNameFault(std::string_view name) {
  if (name.empty()) return NameFault::Empty;
  std::size_t characters = 0;
  for (std::size_t at = 0; at < name.size();) {
    const auto point = DecodeAt(name, at);
    if (!point) return NameFault::NotUtf8;
    const char32_t c = point->value;
    // Compared as code points, not bytes: 0x80 to 0x9F also occur as continuation bytes of
    // ordinary letters.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return NameFault::ControlCharacter;
    if (c == ',' || c == ';' || c == '"') return NameFault::Separator;
    at += point->length;
    ++characters;
  }
  // Tested last, so a long name with a bad character reports the character. 64 two-byte letters,
  // 128 bytes, still fit.
  if (characters > kLongestInstructorName) return NameFault::TooLong;
  return std::nullopt;
}

std::string_view NameFaultText(NameFault fault) {
  switch (fault) {
    case NameFault::Empty:
      return "the name is empty";
    case NameFault::TooLong:
      return "the name is longer than 64 characters";
    case NameFault::NotUtf8:
      return "the name is not UTF-8 text";
    case NameFault::ControlCharacter:
      return "the name holds a control character";
    case NameFault::Separator:
      return "the name holds a comma, a semicolon or a double quote";
  }
  return {};
}

}  // namespace ortan
