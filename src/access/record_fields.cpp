/*
 * Turns texts and numbers into the space-separated words of a record and back. The reading side is
 * strict: it accepts only the spelling the writing side produces, so each value has a single
 * written form. Input that breaks a rule gives nullopt, not an exception.
 */
#include "access/record_fields.h"

#include <charconv>

namespace ortan {

namespace {

// Shared by both directions, so what is escaped and what must be escaped cannot drift apart. '%'
// belongs here because it opens an escape.
bool Escaped(unsigned char byte) {
  return byte <= ' ' || byte == 0x7f || byte == '%';
}

int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  // Capitals only, as EscapedField writes them; "%2f" is refused.
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

}  // namespace

std::string EscapedField(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string field;
  for (const char c : text) {
    // Made unsigned for the shift below: a negative char would give a negative index into kHex.
    // Bytes from 0x80 up go through unchanged, so UTF-8 letters stay readable. "a b%" becomes
    // "a%20b%25".
    const auto byte = static_cast<unsigned char>(c);
    if (Escaped(byte)) {
      field += '%';
      field += kHex[byte >> 4];
      field += kHex[byte & 15u];
    } else {
      field += c;
    }
  }
  return field;
}

std::optional<std::string> UnescapedField(std::string_view field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const auto byte = static_cast<unsigned char>(field[i]);
    if (byte != '%') {
      if (Escaped(byte)) return std::nullopt;
      text += field[i];
      continue;
    }
    // Both digits must lie within the field: "%2" stops here, while "%20" has i + 2 = 2 < 3.
    if (i + 2 >= field.size()) return std::nullopt;
    const int high = HexValue(field[i + 1]);
    const int low = HexValue(field[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    const auto decoded = static_cast<unsigned char>(high * 16 + low);
    // One way to write each text: only what must be escaped is.
    if (!Escaped(decoded)) return std::nullopt;
    text += static_cast<char>(decoded);
    i += 2;
  }
  return text;
}

// Always gives at least one field: "" yields one empty field, and "a  b" yields "a", "" and "b".
// The views point into the caller's record and last no longer than it does.
std::vector<std::string_view> RecordFields(std::string_view record) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t space = record.find(' ');
    fields.push_back(record.substr(0, space));
    if (space == std::string_view::npos) return fields;
    record.remove_prefix(space + 1);
  }
}

std::optional<std::int64_t> IntegerField(std::string_view field, std::int64_t minimum,
                                         std::int64_t maximum) {
  // from_chars would accept a minus sign, so the first character must be a digit.
  if (field.empty() || field.front() < '0' || field.front() > '9') return std::nullopt;
  if (field.size() > 1 && field.front() == '0') return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // Catches overflow through `error` and trailing characters, as in "12x", through `end`.
  if (error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
  if (value < minimum || value > maximum) return std::nullopt;
  return value;
}

}  // namespace ortan
