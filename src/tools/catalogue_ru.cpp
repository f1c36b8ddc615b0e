#include <algorithm>
#include <unordered_map>

#include "tools/catalogue.h"

namespace ortan {

const std::vector<std::pair<std::string_view, std::string_view>>& RussianCatalogue() {
  static const std::vector<std::pair<std::string_view, std::string_view>> catalogue = {
      {"Usage", "Использование"},
  };
  return catalogue;
}

std::optional<std::string_view> RussianText(std::string_view english) {
  static const std::unordered_map<std::string_view, std::string_view> index(
      RussianCatalogue().begin(), RussianCatalogue().end());
  const auto found = index.find(english);
  if (found == index.end()) return std::nullopt;
  return found->second;
}

}  // namespace ortan
