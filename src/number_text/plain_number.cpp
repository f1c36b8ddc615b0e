/*
 * Turns a text of decimal digits into an int within inclusive bounds.
 */
#include "number_text/plain_number.h"

#include <charconv>

namespace ortan {

std::optional<int> ParseWholeNumber(std::string_view text, int min, int max) {
  // std::from_chars would accept a leading minus sign, so the characters are checked first.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max) {
    return std::nullopt;
  }
  return value;
}

}  // namespace ortan
