#pragma once

#include <filesystem>
#include <ostream>

#include "instructor/translation.h"
#include "register/register_file.h"

namespace ortan {

// The register as the tool's commands open it. A folder, a pipe or a device in its place is
// refused before anything else (a pipe would keep the command waiting for ever).

// Opens the register for reading only, so that a backup or a read-only share can be inspected.
// A register of another length is read as far as it goes after a warning to `warnings`: it may
// be damaged, or not a register at all. Throws ToolFailure naming the file. The warning and the
// failure speak `language`.
RegisterFile OpenRegisterToRead(const std::filesystem::path& file, std::ostream& warnings,
                                Language language);

}  // namespace ortan
