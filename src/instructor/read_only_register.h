#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>

#include "instructor/translation.h"
#include "register/register_file.h"
#include "register/student_rec.h"

namespace ortan {

// The register as the tool's commands open it. A folder, a pipe or a device in its place is
// refused before anything else (a pipe would keep the command waiting for ever).

// The length of a whole register: 480 places of 111 bytes.
inline constexpr std::uint64_t kRegisterLength =
    std::uint64_t{kRecordCount} * std::uint64_t{kRecordSize};

// Opens the register for reading only, so that a backup or a read-only share can be inspected.
// A register of another length is read as far as it goes after a warning to `warnings`: it may
// be damaged, or not a register at all. Throws ToolFailure naming the file. The warning and the
// failure speak `language`.
RegisterFile OpenRegisterToRead(const std::filesystem::path& file, std::ostream& warnings,
                                Language language);

// Refuses a register that a command would write into unless it is a regular file of a whole
// register's length: a correction is never written into what may not be a register. Throws
// ToolFailure naming the file.
void CheckRegisterToWrite(const std::filesystem::path& file, Language language);

}  // namespace ortan
