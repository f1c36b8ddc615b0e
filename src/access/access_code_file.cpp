/*
 * Turns the text of the codes file into a map from place to hash and back. Reading takes the whole
 * file and parses it line by line, dropping what does not parse; writing builds the text from the
 * map alone, under a fresh heading. Other comment lines therefore do not survive a read followed
 * by a write.
 */
#include "access/access_code_file.h"

#include <optional>
#include <sstream>
#include <utility>

#include "access/secret_file.h"
#include "checker/journal_recorder.h"
#include "register/student_rec.h"

namespace ortan {

namespace {

constexpr std::string_view kHeading =
    "# ortan access codes: group, list number, Argon2id hash of the code\n";

// "G N HASH" with G and N in range and nothing after the hash; a line written on Windows may end
// in a carriage return.
std::optional<std::pair<PlaceId, std::string>> ParsedLine(std::string line) {
  if (line.ends_with('\r')) line.pop_back();
  if (line.empty() || line.front() == '#') return std::nullopt;
  std::istringstream fields(line);
  PlaceId place;
  std::string hash, rest;
  // The last extraction has to fail: a fourth field makes the whole line invalid.
  if (!(fields >> place.group >> place.number >> hash) || (fields >> rest)) return std::nullopt;
  if (place.group < 1 || place.group > kGroupCount || place.number < 1 ||
      place.number > kPlacesPerGroup || !hash.starts_with('$')) {
    return std::nullopt;
  }
  return std::pair{place, hash};
}

}  // namespace

std::filesystem::path CodesFileFor(const std::filesystem::path& registerFile) {
  return ResolvedRegisterFile(registerFile).replace_extension(kCodesExtension);
}

AccessCodes ReadAccessCodes(const std::filesystem::path& codesFile) {
  AccessCodes codes;
  // A missing file reads as empty text, so the loop body never runs and the map stays empty.
  std::istringstream lines(ReadSecretFile(codesFile).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    // When a place has two lines, the later one wins.
    if (auto parsed = ParsedLine(line)) codes[parsed->first] = std::move(parsed->second);
  }
  return codes;
}

void WriteAccessCodes(const std::filesystem::path& codesFile, const AccessCodes& codes) {
  std::string text(kHeading);
  // The map iterates in key order, so the lines come out sorted by group, then by number.
  for (const auto& [place, hash] : codes) {
    text += std::to_string(place.group) + ' ' + std::to_string(place.number) + ' ' + hash + '\n';
  }
  WriteSecretFile(codesFile, text);
}

}  // namespace ortan
