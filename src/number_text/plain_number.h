#pragma once

#include <optional>
#include <string_view>

namespace ortan {

// A plain decimal number (digits only, no sign, no base prefix) from min to max; nullopt for
// any other text. Numbers that ortan writes for programs and people read back this way.
std::optional<int> ParseWholeNumber(std::string_view text, int min, int max);

}  // namespace ortan
