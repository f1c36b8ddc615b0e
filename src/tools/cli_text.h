#pragma once

#include <string>

#include <CLI/CLI.hpp>

#include "instructor/translation.h"

namespace ortan {

// The command-line library's own words (help headings, its error messages) in the tool's
// language.

// Sets the help's headings and the help option's description; call before adding subcommands.
void UseTranslatedHelp(CLI::App& tool, Language language);

// The message of a command-line error: the library's own text in English, translated otherwise.
std::string TranslatedParseError(const CLI::Error& error, Language language);

}  // namespace ortan
