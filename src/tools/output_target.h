#pragma once

#include <filesystem>

#include "instructor/translation.h"

namespace ortan {

// The file a command writes whole (the report's page, a new register), checked before anything
// is written: it may not be a journal (a register's history, which nothing but its appends may
// change) nor anything that is not a regular file (a folder, a pipe, a device, or a link to one
// of them). A link to a regular file is followed: the file it leads to is replaced, the link
// stays. Returns the file to replace; throws ToolFailure naming `requested`, in `language`.
std::filesystem::path OutputTarget(const std::filesystem::path& requested, Language language);

// The same for a file of secrets (the sheet of access codes), which is never written through a
// link: a link in its place is itself replaced by the new file, the file it leads to stays as it
// was. Returns `requested`; throws ToolFailure naming it.
std::filesystem::path SecretOutputTarget(const std::filesystem::path& requested, Language language);

}  // namespace ortan
