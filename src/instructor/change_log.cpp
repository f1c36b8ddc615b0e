/*
 * Turns one change to a class into a CSV row and appends it to a log beside the register.
 * LogClassChange resolves the register's path, builds the row column by column with the UTC time
 * in front, and hands row, header and both paths to AppendJournalLine, which gets the lock timeout
 * too. The header and the columns written must keep the same order.
 */
#include "instructor/change_log.h"

#include "checker/csv_field.h"
#include "checker/journal_recorder.h"
#include "register/journal_file.h"

namespace ortan {

namespace {

constexpr std::string_view kHeader = "time,computer,instructor,change,group,number\n";

// An absent value gives an empty field while its comma stays, so a change with group 2 and no
// number ends in "2,".
std::string OptionalNumber(const std::optional<int>& value) {
  return value ? std::to_string(*value) : std::string();
}

}  // namespace

std::string_view ClassChangeName(ClassChange change) {
  switch (change) {
    case ClassChange::NewTerm:
      return "new_term";
    case ClassChange::StudentAdded:
      return "student_added";
    case ClassChange::StudentRenamed:
      return "student_renamed";
    case ClassChange::CodesIssued:
      return "codes_issued";
    case ClassChange::CodesRenewed:
      return "codes_renewed";
    case ClassChange::CodeRenewed:
      return "code_renewed";
    case ClassChange::DelayLifted:
      return "delay_lifted";
  }
  return "unknown";
}

std::filesystem::path ChangeLogFor(const std::filesystem::path& registerFile) {
  std::filesystem::path log = ResolvedRegisterFile(registerFile);
  log.replace_extension(kChangeLogExtension);
  return log;
}

void LogClassChange(const std::filesystem::path& registerFile, const ChangeLogEntry& entry,
                    std::chrono::milliseconds lockTimeout) {
  const std::filesystem::path resolved = ResolvedRegisterFile(registerFile);
  // The instructor's name and the address came from a browser: a spreadsheet opens them as text.
  std::string line = UtcTimestamp(std::chrono::system_clock::now());
  line += ',';
  AppendSpreadsheetCsvField(line, entry.computer);
  line += ',';
  AppendSpreadsheetCsvField(line, entry.instructor);
  line += ',';
  // Goes in without quoting because these fixed names hold no comma, quote or line break.
  line += ClassChangeName(entry.change);
  line += ',';
  line += OptionalNumber(entry.group);
  line += ',';
  line += OptionalNumber(entry.number);
  line += '\n';
  AppendJournalLine(ChangeLogFor(resolved), kHeader, line, resolved, lockTimeout);
}

}  // namespace ortan
