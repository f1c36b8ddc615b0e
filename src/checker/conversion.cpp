/*
 * Parses typed numbers by hand, so the result does not depend on the locale. Leading spaces are
 * skipped, but any character left over at the end makes the conversion fail. TextToInt does the
 * integer parsing, and its two companions differ only in what they do on failure. TextToReal
 * collects the digits as one whole number, counts those after the point, and scales by a power of
 * ten at the end.
 */
#include "checker/conversion.h"

#include <array>
#include <cmath>
#include <string>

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

// Takes the digits as a 32-bit pattern, so "FFFFFFFF" is -1 and "80000000" is -2147483648. A
// prefix with no digits after it is refused.
std::optional<std::int32_t> HexToInt(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint64_t>(digit);
    // Tested at each digit, which keeps the value below 2^36, so even a very long text cannot wrap
    // it.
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
    // Lets 2147483648 through because it is valid after a minus sign; the test after the loop
    // refuses it without one.
    if (value > std::int64_t{2147483648}) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > 2147483647) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// 10^0 .. 10^27, every one exact in the 64-bit mantissa.
constexpr int kMaxExactPower = 27;
// 10^27 is 2^27 times 5^27, and 5^27 takes 63 bits; 5^28 would no longer fit in 64.
constexpr auto kPowersOfTen = [] {
  std::array<Extended, kMaxExactPower + 1> powers{};
  powers[0] = 1;
  for (int i = 1; i <= kMaxExactPower; ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// Exponents far beyond the extended range are kept bounded so that counting them cannot wrap.
constexpr int kExponentLimit = 100000;

// Within 27 places either way this is a single operation with an exact power, so it rounds at most
// once. Negative exponents divide, because powers such as 0.1 have no exact binary form. An
// exponent of -30 divides by 10^27 and then by 10^3.
Extended ScaleByPowerOfTen(Extended value, int exponent) {
  while (exponent > kMaxExactPower) {
    value *= kPowersOfTen[kMaxExactPower];
    exponent -= kMaxExactPower;
  }
  while (exponent < -kMaxExactPower) {
    value /= kPowersOfTen[kMaxExactPower];
    exponent += kMaxExactPower;
  }
  return exponent >= 0 ? value * kPowersOfTen[exponent] : value / kPowersOfTen[-exponent];
}

}  // namespace

std::optional<std::int32_t> TextToInt(std::string_view text) {
  text = SkipLeadingSpaces(text);
  // "0x1F", "$1F" and "x1F" all give 31. A sign before the prefix is not accepted: "-$1F" goes to
  // DecimalToInt, which stops at the '$'.
  if (text.starts_with("0x") || text.starts_with("0X")) return HexToInt(text.substr(2));
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
    return HexToInt(text.substr(1));
  }
  return DecimalToInt(text);
}

// The caller cannot tell a failed conversion from a typed 0.
std::int32_t TextToIntOrZero(std::string_view text) {
  return TextToInt(text).value_or(0);
}

std::int32_t TextToIntChecked(std::string_view text) {
  if (auto value = TextToInt(text)) return *value;
  throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

std::optional<Extended> TextToReal(std::string_view text) {
  text = SkipLeadingSpaces(text);
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  if (pos == text.size()) return std::nullopt;  // nothing after the sign

  // For "12.5e1" the digits give 125 with one fraction digit and exponent 1, so the scale is 10^0
  // and the result 125.
  Extended value = 0;
  int fractionDigits = 0;
  while (pos < text.size() && IsDigit(text[pos])) value = value * 10 + (text[pos++] - '0');
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && IsDigit(text[pos])) {
      value = value * 10 + (text[pos++] - '0');
      if (fractionDigits < kExponentLimit) ++fractionDigits;
    }
  }
  int exponent = 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      negativeExponent = text[pos] == '-';
      ++pos;
    }
    // An exponent needs at least one digit: "5e" and "5e+" are refused.
    if (pos == text.size() || !IsDigit(text[pos])) return std::nullopt;
    while (pos < text.size() && IsDigit(text[pos])) {
      exponent = exponent * 10 + (text[pos++] - '0');
      if (exponent > kExponentLimit) exponent = kExponentLimit;
    }
    if (negativeExponent) exponent = -exponent;
  }
  // Trailing text is refused, a space included.
  if (pos != text.size()) return std::nullopt;

  // Zero is zero at any exponent, so "0e99999" is spared the scaling loops.
  if (value != 0) value = ScaleByPowerOfTen(value, exponent - fractionDigits);
  // A value too large, such as "1e5000", has become infinite by now and is refused; one too small
  // has become 0 and is accepted.
  if (!std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace ortan
