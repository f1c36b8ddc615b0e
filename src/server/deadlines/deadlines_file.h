#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/file_access.h"
#include "server/deadlines/deadline_table.h"

namespace ortan {

// The deadlines file beside a register: Spisok.deadlines.conf beside Spisok.dat.
std::filesystem::path DeadlinesFileFor(const std::filesystem::path& registerFile);
// Where a change keeps the file's copy before it: Spisok.deadlines.conf.bak.
std::filesystem::path DeadlinesBackupFor(const std::filesystem::path& deadlinesFile);

inline constexpr std::uint64_t kLargestDeadlinesFile = 64 * 1024;

// The deadlines the file holds; none set when there is no such file. A link in its place is
// refused, never followed. Throws IoError when it cannot be read, std::runtime_error when it is
// larger than 64 KiB, DeadlinesUnreadable for a line that does not read.
DeadlineTable ReadDeadlinesFile(const std::filesystem::path& deadlinesFile);

// Changes the file in one step: reads it, lets `change` change the table (false: it changed
// nothing, and the file is left as it is), keeps the file as it was in its .bak and puts the new
// one in its place (a link in either place is replaced, never
// followed). Changes made through this call one after another. Throws as ReadDeadlinesFile and
// IoError for a failed write; either way the file is whole.
void ChangeDeadlinesFile(const std::filesystem::path& deadlinesFile,
                         const std::function<bool(DeadlineTable&)>& change);

// The deadlines of a file, read again only when the file changed (another file in its place,
// another length or time of change), so that a change counts at once while a check costs a look
// at the file. Safe from several threads. Throws as ReadDeadlinesFile; a mended file is read
// again.
class DeadlinesFileCache {
 public:
  explicit DeadlinesFileCache(std::filesystem::path deadlinesFile);
  std::shared_ptr<const DeadlineTable> Current();

 private:
  const std::filesystem::path file_;
  std::mutex mutex_;
  std::optional<FileVersion> version_;  // of the file read, none: there was no file
  std::shared_ptr<const DeadlineTable> table_;
};

}  // namespace ortan
