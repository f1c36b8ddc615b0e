#pragma once

#include <compare>
#include <filesystem>
#include <map>
#include <string>

namespace ortan {

// The hashes of the students' access codes, kept beside the register: Spisok.dat has its codes in
// Spisok.codes. A text file: a comment line, then one line per place, "G N <argon2id hash>".
// Nobody can read a code back from it; only its owner may read it at all.

struct PlaceId {
  int group = 0;
  int number = 0;
  friend auto operator<=>(const PlaceId&, const PlaceId&) = default;
};

// Each place's code hash (HashAccessCode), by place.
using AccessCodes = std::map<PlaceId, std::string>;

inline constexpr std::string_view kCodesExtension = ".codes";

// Beside the file the register's links lead to, as its journal is.
std::filesystem::path CodesFileFor(const std::filesystem::path& registerFile);

// The codes in `codesFile`; none when there is no such file. Lines that are not a place in range
// followed by a hash are passed over. Throws IoError when the file cannot be read (a folder or a
// pipe in its place is refused).
AccessCodes ReadAccessCodes(const std::filesystem::path& codesFile);

// Replaces `codesFile` with `codes` in one step (complete or as it was), readable and writable
// by its owner alone (mode 0600). Throws IoError.
void WriteAccessCodes(const std::filesystem::path& codesFile, const AccessCodes& codes);

}  // namespace ortan
