#include "tools/whole_number.h"
#include "tools/translation.h"

#include <charconv>
#include <string>

namespace ortan {

std::optional<int> ParseWholeNumber(std::string_view text, int min, int max) {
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

CLI::Validator WholeNumber(int min, int max) {
  const std::string low = std::to_string(min);
  const std::string high = std::to_string(max);
  return CLI::Validator(
      [min, max, low, high](std::string& text) -> std::string {
        const auto value = ParseWholeNumber(text, min, max);
        if (!value) return Tr("'{1}' is not a whole number from {2} to {3}", {text, low, high});
        text = std::to_string(*value);  // leading zeros gone before the option converts it
        return {};
      },
      Tr("from {1} to {2}", {low, high}));
}

}  // namespace ortan
