#include "checker/journal_recorder.h"

#include <cstdio>

#include "platform/resolved_file.h"
#include "platform/utf8_path.h"
#include "platform/workstation.h"
#include "register/journal_file.h"

namespace ortan {

std::filesystem::path ResolvedRegisterFile(const std::filesystem::path& registerFile) {
  return ResolvedFile(registerFile);
}

namespace {

// For a register whose links are followed already.
std::filesystem::path JournalBeside(std::filesystem::path resolvedRegister) {
  // Only the last extension is replaced, so Spisok.dat and Spisok.old in one folder share
  // Spisok.journal.csv; the register name in each line tells their entries apart.
  return resolvedRegister.replace_extension(kJournalExtension);
}
std::string NameInJournal(const std::filesystem::path& resolvedRegister) {
  return PathToUtf8(resolvedRegister.filename());
}

}  // namespace

std::filesystem::path JournalFileFor(const std::filesystem::path& registerFile) {
  return JournalBeside(ResolvedRegisterFile(registerFile));
}

std::string RegisterNameInJournal(const std::filesystem::path& registerFile) {
  return NameInJournal(ResolvedRegisterFile(registerFile));
}

bool BelongsToRegister(const JournalEntry& entry, const std::string& registerName) {
  return entry.registerName.empty() || entry.registerName == registerName;
}

std::string UtcTimestamp(std::chrono::system_clock::time_point when) {
  using namespace std::chrono;
  // Rounds down, so 09:05:00.9 is written as 09:05:00 and the time of day below is never negative.
  const auto seconds = floor<std::chrono::seconds>(when);
  const auto day = floor<days>(seconds);
  const year_month_day date{day};
  const hh_mm_ss time{seconds - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int{date.year()},
                unsigned{date.month()}, unsigned{date.day()},
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

void RecordInJournal(const std::filesystem::path& registerFile, JournalEntry entry,
                     std::chrono::milliseconds lockTimeout) {
  entry.time = UtcTimestamp(std::chrono::system_clock::now());
  // A line typed at this computer names it and its user; one that came over the network names
  // the client's address, and the service's own user is nobody who typed it.
  if (entry.computer.empty()) {
    entry.computer = ComputerName();
    entry.user = UserName();
  }
  // Resolved once: the line is written while the record is locked.
  const std::filesystem::path resolved = ResolvedRegisterFile(registerFile);
  entry.registerName = NameInJournal(resolved);
  AppendJournalLine(JournalBeside(resolved), JournalHeader(), FormatJournalLine(entry), resolved,
                    lockTimeout);
}

}  // namespace ortan
