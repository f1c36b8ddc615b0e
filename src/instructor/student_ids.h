#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "instructor/class_list.h"
#include "instructor/translation.h"

namespace ortan {

// The students' ids (a student number, a learning-management system's user id or e-mail) that a
// class list gives beside the names. The register's format has no room for them, so they are
// kept beside it: Spisok.dat's in Spisok.ids.csv (UTF-8 CSV, header "group,number,id"), beside
// the file the register's name leads to.

inline constexpr std::size_t kStudentIdCapacity = 64;  // bytes of UTF-8
inline constexpr std::string_view kStudentIdsExtension = ".ids.csv";

// (group, number) -> id; a place without an id is not held.
using StudentIds = std::map<std::pair<int, int>, std::string>;

std::filesystem::path StudentIdsFileFor(const std::filesystem::path& registerFile);

// Why `id` cannot be a student's id (longer than 64 bytes, not UTF-8, holding a control
// character), in the language of `texts`; nullopt for a good one.
std::optional<std::string> StudentIdFault(std::string_view id, const Texts& texts);

// Writes the ids of `entries` beside the new register `registerFile` made from them, in one
// durable step. An ids file already there belonged to the register's earlier class, so it is
// replaced even when the list gives no id (with the header alone); without ids and without such
// a file nothing is written. Throws ToolFailure naming the file, in `language`.
void WriteStudentIds(const std::filesystem::path& registerFile,
                     const std::vector<ClassListEntry>& entries, Language language);

// The ids kept beside `registerFile`; none when there is no such file. A file that cannot be read
// or holds a line that is not a place with a good id throws ToolFailure naming the file (and the
// line), in `language`.
StudentIds ReadStudentIds(const std::filesystem::path& registerFile, Language language);

}  // namespace ortan
