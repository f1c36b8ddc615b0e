/*
 * Carries out the command-line changes and the listing of instructor accounts. Each command first
 * opens the accounts through one shared helper, which checks the course folder and the private
 * state and explains a refusal itself, so a null result just becomes exit status 2. The commands
 * then work on the opened object. Status 2 also stands for a name that breaks the rules, 1 for a
 * missing or too short password or an unknown instructor, and 0 for success.
 */
#include "server/instructor_commands.h"

#include <memory>

#include "access/instructor_accounts.h"
#include "access/instructor_password.h"
#include "access/private_state.h"
#include "platform/io_error.h"
#include "platform/private_files.h"
#include "platform/utf8_path.h"

namespace fs = std::filesystem;

namespace ortan {

namespace {

// The accounts of the course in `folder`, migrated when need be; nothing when they cannot be
// had, told on `err`.
std::unique_ptr<InstructorAccounts> Accounts(const fs::path& folder, const std::string& state,
                                             std::ostream& err) {
  // With an error code, a folder that cannot be examined counts as not a folder instead of
  // throwing.
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    err << "ortan-server: " << PathToUtf8(folder) << " is not a folder\n";
    return nullptr;
  }
  // A relative `state` is resolved against the current directory, not against the course folder.
  const fs::path stateFolder =
      state.empty() ? DefaultPrivateState(folder) : fs::absolute(PathFromUtf8(state));
  try {
    return std::make_unique<InstructorAccounts>(PrivateState(stateFolder), fs::absolute(folder));
  } catch (const NotPrivate& refused) {
    err << "ortan-server: the private state " << refused.what()
        << "; it must be a folder of the service's user that nobody else may write (chmod 700)\n";
  } catch (const IoError& failure) {
    err << "ortan-server: cannot use the private state " << PathToUtf8(stateFolder) << ": "
        << failure.what() << "\n";
  }
  return nullptr;
}

}  // namespace

int SetInstructorAccount(const fs::path& folder, const std::string& state, std::string_view name,
                         const std::function<std::optional<std::string>()>& readPassword,
                         std::ostream& err) {
  const auto accounts = Accounts(folder, state, err);
  if (!accounts) return 2;
  const std::string_view trimmed = TrimmedName(name);
  // Checked before the password is read, so that nobody types a password for a name that will be
  // refused.
  if (const auto fault = InstructorNameFault(trimmed)) {
    err << "ortan-server: " << NameFaultText(*fault) << "; nothing changed\n";
    return 2;
  }
  const auto password = readPassword();
  // No password was read: the account stays untouched, and nothing is written to `err` here.
  if (!password) return 1;
  try {
    const bool added = accounts->Set(trimmed, *password);
    err << "ortan-server: " << (added ? "added the instructor " : "set the password of ") << trimmed
        << " (only its hash is kept, in " << PathToUtf8(accounts->File()) << ")\n";
  } catch (const PasswordTooShort& failure) {
    err << "ortan-server: " << failure.what() << "; nothing changed\n";
    return 1;
  }
  return 0;
}

int RemoveInstructorAccount(const fs::path& folder, const std::string& state, std::string_view name,
                            std::ostream& err) {
  const auto accounts = Accounts(folder, state, err);
  if (!accounts) return 2;
  if (!accounts->Remove(name)) {
    err << "ortan-server: there is no instructor " << TrimmedName(name) << "; nothing changed\n";
    return 1;
  }
  err << "ortan-server: removed the instructor " << TrimmedName(name)
      << "; their sessions end at their next page\n";
  return 0;
}

int ListInstructorAccounts(const fs::path& folder, const std::string& state, std::ostream& out,
                           std::ostream& err) {
  const auto accounts = Accounts(folder, state, err);
  if (!accounts) return 2;
  // Names go to `out` alone and complaints to `err`, so the list can be piped.
  for (const std::string& name : accounts->Names()) out << name << "\n";
  return 0;
}

}  // namespace ortan
