#pragma once

#include <chrono>
#include <filesystem>

#include "instructor/translation.h"
#include "register/record_lock.h"
#include "register/register_place.h"

namespace ortan {

// A course's backup is a folder: the files of the course's folder, and the files of its private
// state in a folder of that name within it.
inline constexpr const char* kBackupStateFolder = "private";

// Copies the course at `place`, whose private state is the folder `stateFolder`, into the new
// folder `out` while checks go on. The register is read with every record locked shared, as a
// check-in reads one, so that no record is caught between a check's read and its write-back; the
// journal after it, up to its last line end, so that it holds the line of every check the copy
// counts and no line cut short; then the folder's other files and the private state's (its lock
// files aside). Every file is written for its owner alone (0600, the folders 0700); links and
// sub-folders (the term archive) are passed over. `out` is refused when there is anything of
// that name. Throws ToolFailure naming the file, in `language`; what it made of `out` stays.
void BackUpCourse(const RegisterPlace& place, const std::filesystem::path& stateFolder,
                  const std::filesystem::path& out, Language language,
                  std::chrono::milliseconds lockTimeout = kLockTimeout);

}  // namespace ortan
