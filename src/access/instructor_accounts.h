#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "access/instructor_name.h"

namespace ortan {

class PrivateState;

// The instructors who may log in to the service's pages, each by a name and a password kept as
// its Argon2id hash (as the single password was), in the file "instructors" of the service's
// private state: one line per account, the name, a tab and the hash. The file is read whole
// at each use, so that a change counts at once, and replaced in one step (mode 0600); a link in
// its place is refused.
//
// The single password of before (ortan-server.password in the register's folder) becomes the
// account kFirstInstructor the first time the accounts are used without a file of their own;
// the old file is left where it is.

inline constexpr std::string_view kAccountsFile = "instructors";
inline constexpr std::string_view kFirstInstructor = "преподаватель";

// Verified for a name without an account: a hash made as HashSecret makes every account's (its
// cost is in the string), of 32 random bytes that were thrown away.
inline constexpr std::string_view kNoAccountHash =
    "$argon2id$v=19$m=65536,t=2,p=1$4HqS+Lt1EFP6vWaKu32dEA$"
    "3UI5r1WbpG8Da3+5JGoIP9ZrlSnRJXwuX6D9dY4aAAw";

// A name refused for an account.
class BadInstructorName : public std::invalid_argument {
 public:
  explicit BadInstructorName(NameFault fault);
  NameFault fault() const { return fault_; }

 private:
  NameFault fault_;
};

// A file of accounts with a line that is no account, or a name given twice.
class DamagedAccounts : public std::runtime_error {
 public:
  explicit DamagedAccounts(const std::filesystem::path& file);
};

class InstructorAccounts {
 public:
  // The accounts of `state`, for the register in `registerFolder`, where the single password of
  // before may be. Migrates it when there is no file of accounts yet. Throws NotPrivate, IoError.
  InstructorAccounts(const PrivateState& state, const std::filesystem::path& registerFolder);

  std::filesystem::path File() const;

  // The names, in the file's order. Throws NotPrivate, DamagedAccounts, IoError.
  std::vector<std::string> Names() const;
  bool Any() const;
  // Whether there is an account of that (trimmed) name.
  bool Has(std::string_view name) const;
  // Adds the account, or gives an existing one of that (trimmed) name a new password. Returns
  // whether it was added. Throws BadInstructorName, PasswordTooShort, and as Names does.
  bool Set(std::string_view name, std::string_view password) const;
  // Whether there was such an account to remove.
  bool Remove(std::string_view name) const;
  // Whether `password` is the account's. For a name without an account a hash is verified all
  // the same, so that the time of the answer does not tell which names have one.
  bool Matches(std::string_view name, std::string_view password) const;

 private:
  struct Account {
    std::string name;
    std::string hash;
  };
  std::vector<Account> Read() const;
  void Write(const std::vector<Account>& accounts) const;

  std::filesystem::path folder_;
};

}  // namespace ortan
