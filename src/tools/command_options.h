#pragma once

#include <string>

#include <CLI/CLI.hpp>

namespace ortan {

// The arguments that several commands share, declared once so that they read the same everywhere.

// FILE: the register file, required.
void AddRegisterArgument(CLI::App* command, std::string& file);
// FILE G N: the register file and one place of it.
void AddPlaceArguments(CLI::App* command, std::string& file, int& group, int& number);
// --group G: restricts the command to one group.
CLI::Option* AddGroupFilter(CLI::App* command, int& group);

}  // namespace ortan
