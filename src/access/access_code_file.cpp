/*
 * Converts between the codes file's text and the map of hashes by place. Reading goes from the
 * path to an open file, to text of bounded size, to the line parser; a single bad line throws, so
 * callers never get part of the codes. Writing puts a heading before the entries, which the parser
 * passes over as a comment.
 */
#include "access/access_code_file.h"

#include <optional>
#include <sstream>
#include <utility>

#include "access/access_code.h"
#include "access/secret_file.h"
#include "checker/journal_recorder.h"
#include "platform/file_access.h"
#include "register/student_rec.h"

namespace ortan {

namespace {

constexpr std::string_view kHeading =
    "# ortan access codes: group, list number, hash of the code\n";

// "G N HASH" with G and N in range and nothing after the hash.
std::optional<std::pair<PlaceId, std::string>> ParsedLine(const std::string& line) {
  std::istringstream fields(line);
  PlaceId place;
  std::string hash, rest;
  // The second extraction has to fail: "1 2 HASH x" is refused, while spaces after the hash do no
  // harm.
  if (!(fields >> place.group >> place.number >> hash) || (fields >> rest)) return std::nullopt;
  if (place.group < 1 || place.group > kGroupCount || place.number < 1 ||
      place.number > kPlacesPerGroup || FormOf(hash) == CodeHashForm::Unknown) {
    return std::nullopt;
  }
  return std::pair{place, std::move(hash)};
}

}  // namespace

CodesUnavailable::CodesUnavailable(CodesFault fault, const std::string& what, int line)
    : std::runtime_error(what), fault_(fault), line_(line) {}

std::filesystem::path CodesFileFor(const std::filesystem::path& registerFile) {
  return ResolvedRegisterFile(registerFile).replace_extension(kCodesExtension);
}

AccessCodes ParseAccessCodes(std::string_view text) {
  AccessCodes codes;
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    auto parsed = ParsedLine(line);
    if (!parsed) {
      throw CodesUnavailable(CodesFault::Damaged,
                             "line " + std::to_string(number) + " of the codes file is damaged",
                             number);
    }
    // When a place occurs twice, its later line wins.
    codes[parsed->first] = std::move(parsed->second);
  }
  return codes;
}

AccessCodes ReadAccessCodes(const std::filesystem::path& codesFile) {
  std::optional<OpenFile> file = OpenFile::OpenRegularIfAny(codesFile);
  if (!file) return {};
  AccessCodes codes = ReadAccessCodes(*file);
  file->Close();
  return codes;
}

AccessCodes ReadAccessCodes(OpenFile& file) {
  // One byte more than the limit tells a file over it, also one still growing.
  std::string text(static_cast<std::size_t>(kLargestCodesFile) + 1, '\0');
  text.resize(file.ReadAt(0, text.data(), text.size()));
  // A file of exactly 1048576 bytes passes; one more byte, the most the buffer can hold, is
  // refused.
  if (text.size() > kLargestCodesFile) {
    throw CodesUnavailable(CodesFault::TooLarge, "the codes file is larger than 1 MiB");
  }
  return ParseAccessCodes(text);
}

void WriteAccessCodes(const std::filesystem::path& codesFile, const AccessCodes& codes) {
  std::string text(kHeading);
  // Fields are split at white space when read back, so a hash must contain none.
  for (const auto& [place, hash] : codes) {
    text += std::to_string(place.group) + ' ' + std::to_string(place.number) + ' ' + hash + '\n';
  }
  WriteSecretFile(codesFile, text);
}

}  // namespace ortan
