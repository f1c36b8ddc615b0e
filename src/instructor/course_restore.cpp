/*
 * Puts a backup's files over a course's, with the refusals first: a folder without a register, a
 * taken presence or a register that will not lock stops it before a file is copied. The presence
 * is held until RestoreCourse returns, the register's lock until the folder's files are in or the
 * register has to be replaced. The private state's files go in last.
 */
#include "instructor/course_restore.h"

#include <optional>
#include <string>
#include <system_error>

#include "access/private_state.h"
#include "access/service_presence.h"
#include "checker/journal_recorder.h"
#include "instructor/course_backup.h"
#include "instructor/text_file.h"
#include "instructor/tool_failure.h"
#include "platform/file_access.h"
#include "register/register_file.h"

namespace ortan {

namespace {

namespace fs = std::filesystem;

bool IsOwnFile(const fs::path& file) {
  // The status is that of the entry itself, so a link to a regular file is no own file; nor is a
  // name that is missing or cannot be queried.
  std::error_code error;
  return fs::is_regular_file(fs::symlink_status(file, error));
}

std::string BytesOf(const fs::path& file, Language language) {
  return OnFile(file, language, [&] {
    std::optional<OpenFile> open = OpenFile::OpenRegularIfAny(file);
    if (!open) throw FileNotFound();
    std::string bytes(static_cast<std::size_t>(open->Size()), '\0');
    // The size is taken once, so a file that shrinks before it is read comes up short and fails
    // here instead of being restored with zero bytes at its end.
    if (open->ReadAt(0, bytes.data(), bytes.size()) != bytes.size()) throw ReadBeyondEndOfFile();
    open->Close();
    return bytes;
  });
}

// The course's register locked whole: no check has a record of it while it is held.
std::optional<OpenFile> LockedWhole(const fs::path& registerFile, Language language) {
  std::error_code error;
  // Without a register there is nothing to lock, and the caller then takes its replacing path.
  if (!fs::exists(registerFile, error)) return std::nullopt;
  return OnFile(registerFile, language, [&]() -> std::optional<OpenFile> {
    OpenFile file = OpenFile::OpenRegular(registerFile, FileAccess::ReadWrite);
    if (!file.TryLock(0, kRegisterLength, LockKind::Exclusive)) {
      throw FileFailure(registerFile,
                        Tr(InstructorTexts(language),
                           "is in use by a check: restore into a stopped course or a new folder"));
    }
    return file;
  });
}

}  // namespace

void RestoreCourse(const fs::path& backup, const RegisterPlace& place, const fs::path& stateFolder,
                   Language language) {
  const fs::path backupRegister = backup / place.file.filename();
  if (!IsOwnFile(backupRegister)) {
    throw FileFailure(backup, Tr(InstructorTexts(language), "holds no register: not a backup"));
  }
  const fs::path folder = place.Folder();
  std::error_code error;
  // True only when the folder was made here: a folder that was there keeps its permissions. Only
  // the last level is made, so the parent must exist.
  if (fs::create_directory(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (error) throw FileFailure(folder, error.message());
  const PrivateState state =
      OnFile(stateFolder, language, [&] { return PrivateState(stateFolder); });
  const std::optional<ServicePresence> presence =
      OnFile(stateFolder, language, [&] { return ServicePresence::TryTake(state); });
  if (!presence) {
    throw FileFailure(folder,
                      Tr(InstructorTexts(language),
                         "is being served: stop its service before restoring a backup into it"));
  }
  std::optional<OpenFile> locked = LockedWhole(place.file, language);
  const fs::path resolved = ResolvedRegisterFile(place.file);
  // The order of the entries is unspecified. Files of the course that the backup lacks are left as
  // they are, and the private folder is passed over here, being no regular file.
  for (const fs::directory_entry& entry : fs::directory_iterator(backup)) {
    const fs::path from = entry.path();
    if (!IsOwnFile(from)) continue;
    const std::string bytes = BytesOf(from, language);
    if (from.filename() != place.file.filename()) {
      WriteTextFile(folder / from.filename(), bytes, language);
      continue;
    }
    OnFile(resolved, language, [&] {
      // Equal length lets the bytes go through the handle that holds the lock; any other length,
      // or no register at all, means replacing the file.
      if (locked && locked->Size() == bytes.size()) {
        // Into the file the lab's windows have open, as a new term writes it.
        locked->WriteAt(0, bytes.data(), bytes.size());
        locked->Flush();
        return;
      }
      locked.reset();  // Windows replaces no file that is open
      ReplaceFileContents(resolved, bytes);
    });
  }
  // Empty once the register was replaced, since the lock was given up for that.
  if (locked) OnFile(resolved, language, [&] { locked->Close(); });
  const fs::path backupState = backup / kBackupStateFolder;
  if (!fs::is_directory(fs::symlink_status(backupState, error))) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(backupState)) {
    if (!IsOwnFile(entry.path())) continue;
    WriteSecretTextFile(state.folder() / entry.path().filename(), BytesOf(entry.path(), language),
                        language);
  }
}

}  // namespace ortan
