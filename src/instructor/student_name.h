#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "register/record_lock.h"

namespace ortan {

// Why a name typed for a place cannot be stored in the register, which keeps names in
// Windows-1251, at most kNameCapacity characters.
enum class StudentNameFault { Empty, NotStorable, ControlCharacter, TooLong };

struct NameRefusal {
  StudentNameFault fault = StudentNameFault::Empty;
  // NotStorable, ControlCharacter: the first such character (UTF-8; a byte that is no UTF-8 as
  // \xNN).
  std::string character;
  std::size_t length = 0;  // TooLong: the name's characters
};

// The name (UTF-8, as typed) as the register stores it, its blanks at either end dropped, or why
// it cannot be.
std::variant<std::string, NameRefusal> StoredStudentName(std::string_view utf8);

// Adding gives a name to a place without one; renaming gives a named place another.
enum class NameChange { Add, Rename };
enum class NameChangeRefusal {
  PlaceTaken,  // adding to a place that has a name
  PlaceEmpty,  // renaming a place without one
};

// Names place (`group`, `number`) of the register scrambled with the keys of `keySeed`
// `cp1251Name` (as StoredStudentName gives it), its progress kept. The record is locked as a
// check locks it; `logged` runs while it is, once the change is allowed and before it is
// written, so that a change is never made unlogged (a throw from it leaves the record as it
// was). A register that is not a whole one is refused first (CheckWholeRegister). Throws
// IoError, NotAWholeRegister and what `logged` throws.
std::optional<NameChangeRefusal> ChangeStudentName(const std::filesystem::path& registerFile,
                                                   std::uint32_t keySeed, int group, int number,
                                                   NameChange change, const std::string& cp1251Name,
                                                   const std::function<void()>& logged,
                                                   std::chrono::milliseconds lockTimeout);

}  // namespace ortan
