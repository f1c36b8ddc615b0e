#pragma once

#include <filesystem>

namespace ortan {

// The folder that holds the running program's file; empty when the system does not say.
std::filesystem::path ProgramFolder();

// The user's folder for programs' settings: %APPDATA% on Windows, $XDG_CONFIG_HOME or
// ~/.config elsewhere; empty when the system does not say.
std::filesystem::path UserConfigFolder();

}  // namespace ortan
