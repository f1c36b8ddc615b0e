#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "window/register_access.h"

namespace ortan {

// The settings file of the checker window, looked for beside the program and then in the user's
// configuration folder.
inline constexpr const char* kSettingsFileName = "ortan.ini";

// The register the settings file names: with a service's address, the service; without the file,
// the register file in `registerFolder` (the program's working folder at start-up), scrambled with
// the key seed of the environment. The file and the seed are read when the window opens the
// register, so that a bad setting is shown in the window's box (and the window ends) instead of
// falling back.
std::unique_ptr<RegisterAccess> RegisterChosenBySettings(std::filesystem::path registerFolder);
// The same with the settings file at `settingsFile` (none: the register file in the folder).
std::unique_ptr<RegisterAccess> RegisterChosenBySettings(
    std::optional<std::filesystem::path> settingsFile, std::filesystem::path registerFolder);

}  // namespace ortan
