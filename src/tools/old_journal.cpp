#include "tools/old_journal.h"

#include <chrono>
#include <string>
#include <system_error>

#include "checker/journal_recorder.h"
#include "instructor/tool_failure.h"

namespace ortan {

namespace {

// 2026-12-16T09:05:00Z as 20261216T090500Z: a file name on Windows cannot hold a colon.
std::string CompactUtcTime() {
  std::string compact;
  for (const char c : UtcTimestamp(std::chrono::system_clock::now())) {
    if (c != '-' && c != ':') compact += c;
  }
  return compact;
}

}  // namespace

std::optional<std::filesystem::path> SetOldJournalAside(const std::filesystem::path& registerFile) {
  const std::filesystem::path journal = JournalFileFor(registerFile);
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(journal, error))) {
    return std::nullopt;
  }
  std::filesystem::path stem = journal;
  stem.replace_extension();  // Spisok.journal
  stem += ".";               // appended piece by piece: GCC 12 misreports a chain of +
  stem += CompactUtcTime();
  std::filesystem::path aside;
  for (int n = 1;; ++n) {  // a second init within the same second
    aside = stem;
    if (n > 1) {
      aside += "-";
      aside += std::to_string(n);
    }
    aside += ".csv";
    if (!std::filesystem::exists(std::filesystem::symlink_status(aside, error))) break;
  }
  std::filesystem::rename(journal, aside, error);
  if (error) throw FileFailure(journal, error.message());
  return aside;
}

}  // namespace ortan
