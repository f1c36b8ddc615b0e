#pragma once

#include <string>

#include <CLI/CLI.hpp>

#include "instructor/translation.h"

namespace ortan {

// The arguments that several commands share, declared once so that they read the same everywhere,
// described in `language`.

// FILE: the register file, required.
void AddRegisterArgument(CLI::App* command, std::string& file, Language language);
// FILE G N: the register file and one place of it.
void AddPlaceArguments(CLI::App* command, std::string& file, int& group, int& number,
                       Language language);
// --group G: restricts the command to one group.
CLI::Option* AddGroupFilter(CLI::App* command, int& group, Language language);
// --number N and --topic T: restrict the command to one list number or one topic.
CLI::Option* AddNumberFilter(CLI::App* command, int& number, Language language);
CLI::Option* AddTopicFilter(CLI::App* command, int& topic, Language language);
// --format csv|table, described by `description`.
void AddFormatOption(CLI::App* command, std::string& format, const std::string& description);

}  // namespace ortan
