/*
 * Keeps the instructors' names and password hashes in one text file and answers questions about
 * them. Nothing is cached: Names, Any, Has and Matches parse the file anew through Read, which
 * refuses the whole file when one line is unsound. Set and Remove take the lock first, then read,
 * change the list in memory and write it back whole. Names pass through TrimmedName before they
 * are compared, so " anna " finds "anna".
 */
#include "access/instructor_accounts.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "access/instructor_password.h"
#include "access/private_state.h"
#include "access/secret_file.h"
#include "access/secret_hash.h"
#include "platform/file_access.h"
#include "platform/private_files.h"

namespace ortan {

namespace {

constexpr char kSeparator = '\t';  // no name holds a control character

// Held from reading the accounts to writing them back, so that of two commands changing them at
// once neither writes back a file without the other's change. A lock on a file of the private
// state: it ends with its holder, and keeps threads of one process apart as well.
constexpr std::string_view kLockFile = "instructors.lock";
constexpr std::chrono::seconds kLockPatience{10};
constexpr std::chrono::milliseconds kLockRetry{10};

// Polls for an exclusive lock on the first byte of the lock file, every 10 ms for up to 10 s, then
// throws. The lock belongs to the returned OpenFile, so a caller must keep that object until its
// write is done.
OpenFile ChangeLock(const std::filesystem::path& folder) {
  OpenFile file = OpenFile::OpenOrCreate(folder / std::filesystem::path(kLockFile));
  const auto until = std::chrono::steady_clock::now() + kLockPatience;
  while (!file.TryLock(0, 1, LockKind::Exclusive)) {
    if (std::chrono::steady_clock::now() >= until) {
      throw std::runtime_error("the instructors' accounts are being changed by another program");
    }
    std::this_thread::sleep_for(kLockRetry);
  }
  return file;
}

std::string WithoutLineEnd(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

}  // namespace

BadInstructorName::BadInstructorName(NameFault fault)
    : std::invalid_argument(std::string(NameFaultText(fault))), fault_(fault) {}

DamagedAccounts::DamagedAccounts(const std::filesystem::path& file)
    : std::runtime_error(file.string() + " holds a line that is not an instructor's account") {}

InstructorAccounts::InstructorAccounts(const PrivateState& state,
                                       const std::filesystem::path& registerFolder)
    : folder_(state.folder()) {
  // Presence decides here, not content: after Remove takes the last account an empty file stays,
  // and the old single password is not taken over again.
  if (ReadPrivateFile(File())) return;
  std::optional<std::string> single = ReadSecretFile(PasswordFileIn(registerFolder));
  if (!single) return;
  const std::string hash = WithoutLineEnd(*single);
  if (!hash.starts_with('$')) return;  // no password was set in it
  // Of a service and a command migrating at once, one makes the file and the other reads it.
  CreatePrivateFile(File(), std::string(kFirstInstructor) + kSeparator + hash + "\n");
}

std::filesystem::path InstructorAccounts::File() const {
  return folder_ / std::filesystem::path(kAccountsFile);
}

// Gives the accounts in file order, or none when there is no file. Blank lines and a '\r' before
// the line end are tolerated; a damaged line throws instead of being skipped, because the next
// Write would drop it from the file for good.
std::vector<InstructorAccounts::Account> InstructorAccounts::Read() const {
  const std::optional<std::string> text = ReadPrivateFile(File());
  std::vector<Account> accounts;
  if (!text) return accounts;
  std::string_view rest = *text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A last line without '\n' has end == npos, and npos + 1 would wrap to 0 and remove nothing,
    // so the loop would not end.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const std::size_t tab = line.find(kSeparator);
    if (tab == std::string_view::npos) throw DamagedAccounts(File());
    Account account{std::string(line.substr(0, tab)), std::string(line.substr(tab + 1))};
    // The rules Set keeps when it adds an account are checked again on what is read. A name with
    // outer spaces could not be found, as lookups trim what was typed, and of two equal names only
    // the first would count.
    if (InstructorNameFault(account.name) || TrimmedName(account.name) != account.name ||
        !account.hash.starts_with('$') ||
        std::ranges::find(accounts, account.name, &Account::name) != accounts.end()) {
      throw DamagedAccounts(File());
    }
    accounts.push_back(std::move(account));
  }
  return accounts;
}

void InstructorAccounts::Write(const std::vector<Account>& accounts) const {
  std::string text;
  // The name rules refuse tabs and line ends, so a name cannot break the line apart when Read
  // splits it at the first tab.
  for (const Account& account : accounts) text += account.name + kSeparator + account.hash + "\n";
  WriteSecretFile(File(), text);
}

std::vector<std::string> InstructorAccounts::Names() const {
  std::vector<std::string> names;
  for (Account& account : Read()) names.push_back(std::move(account.name));
  return names;
}

bool InstructorAccounts::Any() const {
  return !Read().empty();
}

bool InstructorAccounts::Has(std::string_view name) const {
  const std::vector<Account> accounts = Read();
  return std::ranges::find(accounts, TrimmedName(name), &Account::name) != accounts.end();
}

bool InstructorAccounts::Set(std::string_view typedName, std::string_view password) const {
  // A view into typedName, copied only when the account is stored. Both checks come before the
  // lock, so refused input changes nothing and makes nobody wait.
  const std::string_view name = TrimmedName(typedName);
  if (const auto fault = InstructorNameFault(name)) throw BadInstructorName(*fault);
  if (!LongEnoughPassword(password)) throw PasswordTooShort();
  std::string hash = HashSecret(password);  // before the lock: it takes a tenth of a second
  const OpenFile lock = ChangeLock(folder_);
  // Read under the lock: a list read earlier could miss another command's change, and Write would
  // undo it.
  std::vector<Account> accounts = Read();
  const auto found = std::ranges::find(accounts, name, &Account::name);
  // Kept now because push_back may move the elements and leave `found` dangling.
  const bool added = found == accounts.end();
  if (added) {
    accounts.push_back({std::string(name), std::move(hash)});
  } else {
    found->hash = std::move(hash);
  }
  Write(accounts);
  return added;
}

bool InstructorAccounts::Remove(std::string_view typedName) const {
  const OpenFile lock = ChangeLock(folder_);
  std::vector<Account> accounts = Read();
  const auto removed = std::erase_if(
      accounts, [name = TrimmedName(typedName)](const Account& a) { return a.name == name; });
  // An unknown name leaves the file unwritten. The typed name is not checked for faults, since a
  // faulty one equals no stored name.
  if (removed == 0) return false;
  Write(accounts);
  return true;
}

bool InstructorAccounts::Matches(std::string_view typedName, std::string_view password) const {
  const std::vector<Account> accounts = Read();
  const auto found = std::ranges::find(accounts, TrimmedName(typedName), &Account::name);
  if (found == accounts.end()) {
    // The result is dropped on purpose; the call is there for the time it takes.
    SecretMatches(kNoAccountHash, password);
    return false;
  }
  return SecretMatches(found->hash, password);
}

}  // namespace ortan
