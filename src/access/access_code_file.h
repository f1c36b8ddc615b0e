#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "access/place_id.h"

namespace ortan {

class OpenFile;

// The hashes of the students' access codes, kept beside the register: Spisok.dat has its codes in
// Spisok.codes. A text file: a comment line, then one line per place, "G N HASH" with a hash of
// access_code.h (keyed, or an Argon2id one of earlier codes). Nobody can read a code back from
// it; only its owner may read it at all.

// Each place's code hash, by place.
using AccessCodes = std::map<PlaceId, std::string>;

inline constexpr std::string_view kCodesExtension = ".codes";
// Far more than 480 places' lines: a larger file is no codes file of ours.
inline constexpr std::uint64_t kLargestCodesFile = 1 << 20;

// Why the codes cannot be known: the file cannot be read, is too large, or holds a line that is
// not a place in range with a hash of ours. Check-ins cannot be told right or wrong until the
// file is mended.
enum class CodesFault { Unreadable, TooLarge, Damaged };

class CodesUnavailable : public std::runtime_error {
 public:
  CodesUnavailable(CodesFault fault, const std::string& what, int line = 0);
  CodesFault fault() const { return fault_; }
  // The first damaged line (from 1), for Damaged.
  int line() const { return line_; }

 private:
  CodesFault fault_;
  int line_;
};

// Beside the file the register's links lead to, as its journal is.
std::filesystem::path CodesFileFor(const std::filesystem::path& registerFile);

// The codes a file holds. Comment lines (#) and empty ones are passed over; a line may end in a
// carriage return (written on Windows) and the last one need not be ended. Throws
// CodesUnavailable (Damaged) at the first line that is not "G N HASH" with G and N in range and
// a hash of known form.
AccessCodes ParseAccessCodes(std::string_view text);

// The codes in `codesFile`, opened without following a link in its place; none when there is
// no such file. Throws IoError when it cannot be read (a link, a folder or a pipe in its place
// is refused), CodesUnavailable when it is larger than kLargestCodesFile or damaged.
AccessCodes ReadAccessCodes(const std::filesystem::path& codesFile);
// The same of a codes file already open.
AccessCodes ReadAccessCodes(OpenFile& file);

// Replaces `codesFile` with `codes` in one step (complete or as it was), readable and writable
// by its owner alone (mode 0600); a link in its place is replaced, never followed. Throws
// IoError.
void WriteAccessCodes(const std::filesystem::path& codesFile, const AccessCodes& codes);

}  // namespace ortan
