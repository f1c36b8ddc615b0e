#pragma once

#include <optional>
#include <string_view>

#include <CLI/CLI.hpp>

namespace ortan {

// A plain decimal number (digits only, no sign, no base prefix) from min to max.
std::optional<int> ParseWholeNumber(std::string_view text, int min, int max);

// The option transform for numbers on the command line. It accepts only plain decimals and
// drops leading zeros, so that "010" means ten and not an octal eight.
CLI::Validator WholeNumber(int min, int max);

}  // namespace ortan
