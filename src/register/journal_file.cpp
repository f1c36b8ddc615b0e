#include "register/journal_file.h"

#include <string>
#include <system_error>

#include "platform/file_access.h"
#include "register/record_lock.h"

namespace ortan {

namespace {
// The appenders lock one byte far beyond any journal's end, so that the lock never covers the
// lines themselves and a reader (Windows locks are mandatory) is never kept out.
constexpr std::uint64_t kAppendLockOffset = std::uint64_t{1} << 62;
}  // namespace

void AppendJournalLine(const std::filesystem::path& file, std::string_view header,
                       std::string_view line, std::chrono::milliseconds timeout) {
  OpenFile journal = OpenFile::OpenOrCreate(file);
  LockWaiting(journal, kAppendLockOffset, 1, LockKind::Exclusive, timeout);
  const std::uint64_t end = journal.Size();
  std::string text;
  if (end == 0) {
    text.append(header);
  } else {
    char last = '\n';
    journal.ReadAt(end - 1, &last, 1);
    if (last != '\n') text.push_back('\n');
  }
  text.append(line);
  journal.WriteAt(end, text.data(), text.size());
  journal.Flush();
  journal.Close();
}

std::string ReadJournalText(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {};
  OpenFile journal = OpenFile::OpenExisting(file, FileAccess::Read);
  std::string text(journal.Size(), '\0');
  text.resize(journal.ReadAt(0, text.data(), text.size()));
  journal.Close();
  return text;
}

}  // namespace ortan
