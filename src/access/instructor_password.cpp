/*
 * Keeps the hash of one password in a file and answers questions about it by reading that file
 * anew at each call. Nothing is cached, so a changed password counts from the next call on.
 * Storing adds a newline after the hash, and matching strips trailing line ends before it
 * verifies.
 */
#include "access/instructor_password.h"

#include "access/secret_file.h"
#include "access/secret_hash.h"

namespace ortan {

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx): "Яб1" has five bytes
// but counts as three characters.
std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace

PasswordTooShort::PasswordTooShort()
    : std::invalid_argument("the password must have at least " + std::to_string(kShortestPassword) +
                            " characters") {}

std::filesystem::path PasswordFileIn(const std::filesystem::path& folder) {
  return folder / "ortan-server.password";
}

void StoreInstructorPassword(const std::filesystem::path& folder, std::string_view password) {
  if (CharacterCount(password) < kShortestPassword) throw PasswordTooShort();
  WriteSecretFile(PasswordFileIn(folder), HashSecret(password) + "\n");
}

bool InstructorPasswordSet(const std::filesystem::path& folder) {
  const std::optional<std::string> stored = ReadSecretFile(PasswordFileIn(folder));
  // Only the first character is looked at, so this costs no hash computation, unlike a match.
  return stored && stored->starts_with('$');
}

bool InstructorPasswordMatches(const std::filesystem::path& folder, std::string_view password) {
  std::optional<std::string> stored = ReadSecretFile(PasswordFileIn(folder));
  if (!stored) return false;
  while (!stored->empty() && (stored->back() == '\n' || stored->back() == '\r')) stored->pop_back();
  return SecretMatches(*stored, password);
}

}  // namespace ortan
