#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace ortan {

// The Russian catalogue: each English text of the tool with its translation.
const std::vector<std::pair<std::string_view, std::string_view>>& RussianCatalogue();

// The Russian translation of `english`, if the catalogue has one.
std::optional<std::string_view> RussianText(std::string_view english);

}  // namespace ortan
