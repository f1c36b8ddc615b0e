#include "instructor/course_backup.h"

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "checker/journal_recorder.h"
#include "instructor/tool_failure.h"
#include "instructor/translation.h"
#include "platform/file_access.h"
#include "register/lock_queues.h"
#include "register/register_file.h"

namespace ortan {

namespace {

namespace fs = std::filesystem;

std::string IsThere(Language language) {
  return Tr(InstructorTexts(language), "is there already; a backup goes into a new folder");
}

void MakeOwnFolder(const fs::path& folder, Language language) {
  std::error_code error;
  if (!fs::create_directory(folder, error)) {
    throw FileFailure(folder, error ? error.message() : IsThere(language));
  }
  fs::permissions(folder, fs::perms::owner_all, error);
  if (error) throw FileFailure(folder, error.message());
}

std::string ReadPrefix(OpenFile& file, std::uint64_t size) {
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (file.ReadAt(0, bytes.data(), bytes.size()) != bytes.size()) throw ReadBeyondEndOfFile();
  return bytes;
}

// A new file of the backup, its owner's alone from the moment it is there.
void WriteNew(const fs::path& to, std::string_view bytes, Language language) {
  OnFile(to, language, [&] {
    std::optional<OpenFile> file = OpenFile::CreateNew(to, true);
    if (!file) throw FileAccessDenied();  // the folder is new: nobody else names files in it
    file->WriteAt(0, bytes.data(), bytes.size());
    file->Flush();
    file->Close();
  });
}

// The register's bytes, read with every record locked shared, as a check-in reads one.
std::string LockedRegisterBytes(const fs::path& registerFile, std::chrono::milliseconds timeout) {
  // Before the file, so that they pass on only after its close has ended its locks.
  std::vector<LockQueues::Turn> turns;
  OpenFile file = OpenFile::OpenRegular(registerFile, FileAccess::Read);
  turns.reserve(kRecordCount);
  for (int r = 0; r < kRecordCount; ++r) {
    turns.push_back(LockWaiting(file, std::uint64_t{kRecordSize} * std::uint64_t(r), kRecordSize,
                                LockKind::Shared, timeout));
  }
  std::string bytes = ReadPrefix(file, file.Size());
  file.Close();
  return bytes;
}

// The journal up to its last line end: a check appending meanwhile leaves no part of its line.
std::optional<std::string> WholeLines(const fs::path& journal) {
  std::optional<OpenFile> file = OpenFile::OpenRegularIfAny(journal);
  if (!file) return std::nullopt;
  std::string bytes = ReadPrefix(*file, file->Size());
  file->Close();
  bytes.resize(bytes.rfind('\n') == std::string::npos ? 0 : bytes.rfind('\n') + 1);
  return bytes;
}

// The regular files of `folder` by name, links and folders passed over.
std::vector<fs::path> RegularFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_symlink() || !entry.is_regular_file()) continue;
    files.push_back(entry.path());
  }
  return files;
}

// A file as it is now, without following a link in its place; none when it went meanwhile.
std::optional<std::string> OwnFileBytes(const fs::path& file) {
  std::optional<OpenFile> open = OpenFile::OpenRegularIfAny(file);
  if (!open) return std::nullopt;
  std::string bytes = ReadPrefix(*open, open->Size());
  open->Close();
  return bytes;
}

void CopyFiles(const std::vector<fs::path>& files, const fs::path& to, Language language) {
  for (const fs::path& file : files) {
    const std::optional<std::string> bytes =
        OnFile(file, language, [&] { return OwnFileBytes(file); });
    if (bytes) WriteNew(to / file.filename(), *bytes, language);
  }
}

}  // namespace

void BackUpCourse(const RegisterPlace& place, const fs::path& stateFolder, const fs::path& out,
                  Language language, std::chrono::milliseconds lockTimeout) {
  const fs::path registerFile = place.file;
  const fs::path journal = JournalFileFor(place.file);
  std::error_code error;
  if (fs::exists(fs::symlink_status(out, error))) {
    throw FileFailure(out, IsThere(language));
  }
  const std::string registerBytes = OnFile(
      registerFile, language, [&] { return LockedRegisterBytes(registerFile, lockTimeout); });
  const std::optional<std::string> journalBytes =
      OnFile(journal, language, [&] { return WholeLines(journal); });
  MakeOwnFolder(out, language);
  WriteNew(out / registerFile.filename(), registerBytes, language);
  if (journalBytes) WriteNew(out / journal.filename(), *journalBytes, language);
  std::vector<fs::path> companions;
  for (const fs::path& file : RegularFiles(place.Folder())) {
    if (file.filename() != registerFile.filename() && file.filename() != journal.filename())
      companions.push_back(file);
  }
  CopyFiles(companions, out, language);
  if (!fs::is_directory(fs::symlink_status(stateFolder, error))) return;
  std::vector<fs::path> stateFiles;
  for (const fs::path& file : RegularFiles(stateFolder)) {
    // A lock file holds nothing: it only keeps its holders apart.
    if (file.extension() != ".lock") stateFiles.push_back(file);
  }
  MakeOwnFolder(out / kBackupStateFolder, language);
  CopyFiles(stateFiles, out / kBackupStateFolder, language);
}

}  // namespace ortan
