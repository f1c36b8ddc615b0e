#pragma once

#include <filesystem>

#include "instructor/translation.h"
#include "register/register_place.h"

namespace ortan {

// Puts a backup of BackUpCourse in the place of the course at `place`, whose private state is
// the folder `stateFolder`: the backup's files take the places of the course's files of the same
// names, its private state's those of the state's (0600). Only into a new folder or a stopped
// course: one that no service serves (none holds its ServicePresence, which the restore holds
// meanwhile so that none starts) and whose register no check has locked. Throws ToolFailure
// naming the file or folder, in `language`: a running course is refused before anything changes.
void RestoreCourse(const std::filesystem::path& backup, const RegisterPlace& place,
                   const std::filesystem::path& stateFolder, Language language);

}  // namespace ortan
