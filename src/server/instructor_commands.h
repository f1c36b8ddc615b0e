#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace ortan {

// ortan-server's commands on the instructors' accounts of the course in `folder` (the register's
// folder), kept in the private state `state` (empty: the default one beside the folder). Each
// tells what it did or why not on `err` and returns the program's exit status.

// Gives the account `name` the password `readPassword` reads (nothing: it read none), adding
// the account when there is none of that name.
int SetInstructorAccount(const std::filesystem::path& folder, const std::string& state,
                         std::string_view name,
                         const std::function<std::optional<std::string>()>& readPassword,
                         std::ostream& err);
int RemoveInstructorAccount(const std::filesystem::path& folder, const std::string& state,
                            std::string_view name, std::ostream& err);
// The accounts' names, one a line, on `out`.
int ListInstructorAccounts(const std::filesystem::path& folder, const std::string& state,
                           std::ostream& out, std::ostream& err);

}  // namespace ortan
