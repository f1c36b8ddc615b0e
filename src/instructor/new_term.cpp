#include "instructor/new_term.h"

#include <algorithm>
#include <regex>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>

#include "access/access_code_file.h"
#include "access/codes_change_lock.h"
#include "checker/journal_recorder.h"
#include "checker/whole_register.h"
#include "instructor/new_register.h"
#include "instructor/text_file.h"
#include "instructor/tool_failure.h"
#include "platform/file_access.h"
#include "register/lock_queues.h"
#include "register/register_file.h"

namespace ortan {

namespace {

namespace fs = std::filesystem;

// 2027-01-04T07:15:32Z as 2027-01-04T0715Z: a file name on Windows cannot hold a colon.
std::string ArchiveName(std::chrono::system_clock::time_point now) {
  const std::string utc = UtcTimestamp(now);
  return utc.substr(0, 11) + utc.substr(11, 2) + utc.substr(14, 2) + "Z";
}

// The archive names of ArchiveName, with the number of a second one in the same minute.
const std::regex& ArchiveNamePattern() {
  static const std::regex pattern(R"((\d{4}-\d{2}-\d{2}T)(\d{2})(\d{2})Z(?:-(\d{1,4}))?)");
  return pattern;
}

// The register open with every record locked as a check locks one: no check is between its
// read and its write-back while it is held.
struct LockedRegister {
  // Before the file, so that they pass on only after its close has ended its locks.
  std::vector<LockQueues::Turn> turns;
  OpenFile file;
};

LockedRegister LockEveryRecord(const fs::path& registerFile, std::chrono::milliseconds timeout) {
  LockedRegister locked{{}, OpenFile::OpenRegular(registerFile, FileAccess::ReadWrite)};
  locked.turns.reserve(kRecordCount);
  for (int r = 0; r < kRecordCount; ++r) {
    locked.turns.push_back(LockWaiting(locked.file, std::uint64_t{kRecordSize} * std::uint64_t(r),
                                       kRecordSize, LockKind::Exclusive, timeout));
  }
  return locked;
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// A new folder of the archive for a term that ends now, never one that is there already.
fs::path NewArchiveFolder(const fs::path& archive, std::chrono::system_clock::time_point now,
                          Language language) {
  std::error_code error;
  fs::create_directory(archive, error);
  if (error) throw FileFailure(archive, error.message());
  // The course's folder may be a lab's share: only a folder of its own takes the old class.
  if (!fs::is_directory(fs::symlink_status(archive, error))) {
    throw FileFailure(archive, TranslatedIoMessage(IsALink(), language));
  }
  const std::string name = ArchiveName(now);
  for (int n = 1;; ++n) {
    const fs::path folder = archive / (n == 1 ? name : name + "-" + std::to_string(n));
    if (fs::create_directory(folder, error)) {
      fs::permissions(folder, fs::perms::owner_all, error);
      return folder;
    }
    if (error) throw FileFailure(folder, error.message());
  }
}

// A copy of the locked register's bytes, with the register's permissions.
void CopyInto(OpenFile& from, const fs::path& resolved, const fs::path& to) {
  const std::uint64_t size = from.Size();
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (from.ReadAt(0, bytes.data(), bytes.size()) != bytes.size()) throw ReadBeyondEndOfFile();
  std::optional<OpenFile> copy = OpenFile::CreateNew(to, true);
  if (!copy) throw FileAccessDenied();  // the folder is new: nobody else names files in it
  copy->WriteAt(0, bytes.data(), bytes.size());
  copy->TakeAccessOf(resolved);
  copy->Flush();
  copy->Close();
}

// The files moved into the archive, put back should the new term fail before it is written.
class Moves {
 public:
  void Move(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) throw FileFailure(from, error.message());
    moved_.emplace_back(from, to);
  }
  void Undo() noexcept {
    std::error_code error;
    for (auto move = moved_.rbegin(); move != moved_.rend(); ++move) {
      fs::rename(move->second, move->first, error);
    }
    moved_.clear();
  }

 private:
  std::vector<std::pair<fs::path, fs::path>> moved_;
};

// The named places of an archived register, as far as it goes.
std::optional<int> NamedPlaces(const fs::path& registerFile, std::uint32_t keySeed) {
  try {
    RegisterFile file(registerFile, FileAccess::Read);
    const auto records = static_cast<int>(
        std::min<std::uint64_t>(kRecordCount, file.Size() / std::uint64_t{kRecordSize}));
    const KeyTable keys = BuildKeyTable(keySeed);
    int named = 0;
    for (int r = 0; r < records; ++r) {
      // Windows' record locks are mandatory: every read takes a shared lock first.
      file.LockRecord(r, LockKind::Shared);
      if (!DecodeName(file.ReadStudentRec(r), keys.at(static_cast<std::size_t>(r))).empty())
        ++named;
    }
    file.Close();
    return named;
  } catch (const IoError&) {
    return std::nullopt;
  }
}

}  // namespace

fs::path ArchiveFolderOf(const RegisterPlace& place) {
  return place.Folder() / kArchiveFolderName;
}

std::optional<TermArchive> StartNewTerm(const RegisterPlace& place,
                                        const std::vector<ClassListEntry>& entries,
                                        const PrivateState& state,
                                        const std::function<void()>& logged,
                                        std::chrono::system_clock::time_point now,
                                        Language language, std::chrono::milliseconds lockTimeout) {
  const std::vector<TStudentRec> records =
      NewRegisterRecords(entries, BuildKeyTable(place.keySeed));
  const std::string_view bytes(reinterpret_cast<const char*>(records.data()),
                               records.size() * sizeof(TStudentRec));
  // The codes of the old class go with it; neither the tool nor a sheet writes them meanwhile.
  const CodesChangeLock codesLock = CodesChangeLock::Take(state);
  const fs::path resolved = ResolvedRegisterFile(place.file);
  std::optional<LockedRegister> old;
  std::error_code error;
  if (fs::exists(place.file, error)) old = LockEveryRecord(place.file, lockTimeout);
  const bool archivesRegister = old.has_value();
  const bool inPlace = old && old->file.Size() == kRegisterLength;
  const fs::path journal = JournalFileFor(place.file);
  const fs::path codes = CodesFileFor(place.file);
  const bool anythingToKeep = archivesRegister || Exists(journal) || Exists(codes);
  logged();
  if (!anythingToKeep) {
    OnFile(resolved, language, [&] { ReplaceFileContents(resolved, bytes); });
    return std::nullopt;
  }
  const fs::path folder = NewArchiveFolder(ArchiveFolderOf(place), now, language);
  Moves moves;
  try {
    if (old) {
      OnFile(folder / resolved.filename(), language,
             [&] { CopyInto(old->file, resolved, folder / resolved.filename()); });
    }
    if (Exists(journal)) moves.Move(journal, folder / journal.filename());
    if (Exists(codes)) moves.Move(codes, folder / codes.filename());
    OnFile(resolved, language, [&] {
      if (!inPlace) {
        old.reset();  // Windows replaces no file that is open
        return ReplaceFileContents(resolved, bytes);
      }
      // Into the file that the checks waiting for their record have open, so that each of them
      // then finds the new class's record and writes its line into the new journal.
      old->file.WriteAt(0, bytes.data(), bytes.size());
      old->file.Flush();
    });
  } catch (...) {
    moves.Undo();
    RemoveFileQuietly(folder / resolved.filename());
    fs::remove(folder, error);
    throw;
  }
  if (old) OnFile(resolved, language, [&] { old->file.Close(); });
  const std::string name = folder.filename().string();
  return TermArchive{.name = name,
                     .startedUtc = UtcTimestamp(std::chrono::floor<std::chrono::minutes>(now)),
                     .named = archivesRegister
                                  ? NamedPlaces(folder / resolved.filename(), place.keySeed)
                                  : std::nullopt};
}

std::vector<TermArchive> ListTermArchives(const RegisterPlace& place) {
  struct Found {
    std::string base;
    int n;
    TermArchive archive;
  };
  std::vector<Found> found;
  std::error_code error;
  const fs::path archive = ArchiveFolderOf(place);
  if (!fs::is_directory(fs::symlink_status(archive, error))) return {};
  for (const fs::directory_entry& entry : fs::directory_iterator(archive, error)) {
    const std::string name = entry.path().filename().string();
    std::smatch match;
    if (!std::regex_match(name, match, ArchiveNamePattern())) continue;
    if (!entry.is_directory(error) || entry.is_symlink(error)) continue;
    const int n = match[4].matched ? std::stoi(match[4].str()) : 1;
    const std::string started = match[1].str() + match[2].str() + ":" + match[3].str() + ":00Z";
    found.push_back(
        {match[1].str() + match[2].str() + match[3].str(), n,
         TermArchive{name, started,
                     NamedPlaces(entry.path() / place.file.filename(), place.keySeed)}});
  }
  std::ranges::sort(found, [](const Found& a, const Found& b) {
    return std::tie(a.base, a.n) > std::tie(b.base, b.n);
  });
  std::vector<TermArchive> archives;
  for (Found& term : found) archives.push_back(std::move(term.archive));
  return archives;
}

}  // namespace ortan
