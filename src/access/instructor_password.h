#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace ortan {

// An instructor's password: how long it must be. Each is kept as its hash in the instructors'
// accounts (instructor_accounts.h).

// Where the service kept its single instructor's password before there were accounts
// (ortan-server.password in the register's folder), which the accounts take over.
std::filesystem::path PasswordFileIn(const std::filesystem::path& folder);

inline constexpr std::size_t kShortestPassword = 10;  // characters (UTF-8 code points)

bool LongEnoughPassword(std::string_view password);

// A password shorter than kShortestPassword.
class PasswordTooShort : public std::invalid_argument {
 public:
  PasswordTooShort();
};

}  // namespace ortan
