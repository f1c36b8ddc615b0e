#pragma once

#include <optional>
#include <string_view>

namespace ortan {

// What the service does with a check after its topic's deadline: checks it and marks its journal
// line late, or refuses it unchecked.
enum class LateChecks { Mark, Refuse };

// "mark", "refuse"; nothing for any other name.
std::optional<LateChecks> LateChecksNamed(std::string_view name);

}  // namespace ortan
