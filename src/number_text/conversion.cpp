#include "number_text/conversion.h"

#include <algorithm>
#include <string>

#include "number_text/decimal_scaling.h"

namespace ortan {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view SkipLeadingSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::optional<std::int32_t> HexToInt(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint64_t>(digit);
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> DecimalToInt(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > std::int64_t{2147483648}) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > 2147483647) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// A text longer than this fails: its digit count then always fits the counters with room to
// spare, so that the exponent bound below cannot change a result.
constexpr std::uint64_t kMaxTextLength = 1'000'000'000'000'000;
// An exponent beyond this is held at it: with at most kMaxTextLength digits after the point the
// power of ten stays so far outside the extended range, in the same direction, that the result (0
// or a failure) is the one the exact exponent gives.
constexpr std::int64_t kExponentBound = 100'000'000'000'000'000;

}  // namespace

std::optional<std::int32_t> TextToInt(std::string_view text) {
  text = SkipLeadingSpaces(text);
  if (text.starts_with("0x") || text.starts_with("0X")) return HexToInt(text.substr(2));
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
    return HexToInt(text.substr(1));
  }
  return DecimalToInt(text);
}

std::int32_t TextToIntOrZero(std::string_view text) {
  return TextToInt(text).value_or(0);
}

std::int32_t TextToIntChecked(std::string_view text) {
  if (auto value = TextToInt(text)) return *value;
  throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

std::optional<Extended> TextToReal(std::string_view text) {
  text = SkipLeadingSpaces(text);
  if (std::uint64_t{text.size()} > kMaxTextLength) return std::nullopt;
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  if (pos == text.size()) return std::nullopt;  // nothing after the sign

  Extended value = 0;
  std::int64_t fractionDigits = 0;
  while (pos < text.size() && IsDigit(text[pos])) value = value * 10 + (text[pos++] - '0');
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && IsDigit(text[pos])) {
      value = value * 10 + (text[pos++] - '0');
      ++fractionDigits;
    }
  }
  std::int64_t exponent = 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      negativeExponent = text[pos] == '-';
      ++pos;
    }
    if (pos == text.size() || !IsDigit(text[pos])) return std::nullopt;
    while (pos < text.size() && IsDigit(text[pos])) {
      exponent = std::min(exponent * 10 + (text[pos++] - '0'), kExponentBound);
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (pos != text.size()) return std::nullopt;

  const auto scaled = ScaleByPowerOfTen(value, exponent - fractionDigits);
  if (!scaled) return std::nullopt;
  return negative ? -*scaled : *scaled;
}

}  // namespace ortan
