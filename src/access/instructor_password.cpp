/*
 * Holds the rule for a password's length and the place of the old password file.
 */
#include "access/instructor_password.h"

#include <string>

namespace ortan {

PasswordTooShort::PasswordTooShort()
    : std::invalid_argument("the password must have at least " + std::to_string(kShortestPassword) +
                            " characters") {}

std::filesystem::path PasswordFileIn(const std::filesystem::path& folder) {
  return folder / "ortan-server.password";
}

bool LongEnoughPassword(std::string_view password) {
  std::size_t characters = 0;
  // Counts the bytes that are not UTF-8 continuations, so ten Cyrillic letters count as 10, not
  // 20.
  for (const char c : password) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return characters >= kShortestPassword;
}

}  // namespace ortan
