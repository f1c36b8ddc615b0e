#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace ortan {

// The instructor's password for the service, kept as its hash in the register's folder
// (ortan-server.password), readable by its owner alone.

std::filesystem::path PasswordFileIn(const std::filesystem::path& folder);

inline constexpr std::size_t kShortestPassword = 10;  // characters (UTF-8 code points)

// Thrown by StoreInstructorPassword for a password shorter than kShortestPassword.
class PasswordTooShort : public std::invalid_argument {
 public:
  PasswordTooShort();
};

// Stores the hash of `password` in place of any earlier one, in one step, mode 0600. Throws
// PasswordTooShort, IoError, or std::runtime_error when hashing fails.
void StoreInstructorPassword(const std::filesystem::path& folder, std::string_view password);

// Whether a password is stored; whether `password` is it (false when none is, or the file is
// damaged). Throw IoError when the file is there but cannot be read.
bool InstructorPasswordSet(const std::filesystem::path& folder);
bool InstructorPasswordMatches(const std::filesystem::path& folder, std::string_view password);

}  // namespace ortan
