#pragma once

#include <CLI/CLI.hpp>

#include "instructor/translation.h"
#include "number_text/plain_number.h"

namespace ortan {

// The option transform for numbers on the command line. It accepts only plain decimals and
// drops leading zeros, so that "010" means ten and not an octal eight.
// Its message speaks `language`.
CLI::Validator WholeNumber(int min, int max, Language language);

}  // namespace ortan
