/*
 * Builds the workbook through libxlsxwriter in a temporary file and returns that file's bytes.
 * WriteRows fills the one sheet through Sheet, whose writes turn an error code into a ToolFailure.
 * The file is complete only after workbook_close, which also frees the workbook, so each path
 * closes it exactly once and the bytes are read after that.
 */
#include "instructor/gradebook_workbook.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

#include <xlsxwriter.h>

#include "instructor/gradebook_csv.h"
#include "instructor/tool_failure.h"
#include "number_text/plain_number.h"
#include "platform/temporary_file.h"
#include "platform/utf8_path.h"
#include "platform/whole_file.h"

namespace ortan {

namespace {

// The document's time without a journal to take it from: 2000-01-01T00:00:00Z.
constexpr std::time_t kTimeWithoutJournal = 946684800;

// "2026-12-16T09:05:00Z" as seconds since 1970; nullopt for anything else.
std::optional<std::time_t> JournalSeconds(std::string_view time) {
  // The length is tested first, which keeps every index here and every part below within the text.
  if (time.size() != 20 || time[4] != '-' || time[7] != '-' || time[10] != 'T' || time[13] != ':' ||
      time[16] != ':' || time[19] != 'Z') {
    return std::nullopt;
  }
  const auto part = [&](std::size_t at, std::size_t length, int max) {
    return ParseWholeNumber(time.substr(at, length), 0, max);
  };
  // A second of 60 is let through for leap seconds; it adds up to the first second of the next
  // minute.
  const auto year = part(0, 4, 9999), month = part(5, 2, 12), day = part(8, 2, 31),
             hour = part(11, 2, 23), minute = part(14, 2, 59), second = part(17, 2, 60);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*year),
                                         std::chrono::month(static_cast<unsigned>(*month)),
                                         std::chrono::day(static_cast<unsigned>(*day))};
  // The ranges above let through days that no calendar has, such as 2026-02-30, and a month or day
  // of 0; they are refused here.
  if (!date.ok()) return std::nullopt;
  // For 2026-12-16T09:05:00Z that is 20803 days and 32700 seconds, together 1797411900.
  const auto seconds = std::chrono::sys_days(date).time_since_epoch() + std::chrono::hours(*hour) +
                       std::chrono::minutes(*minute) + std::chrono::seconds(*second);
  return static_cast<std::time_t>(
      std::chrono::duration_cast<std::chrono::seconds>(seconds).count());
}

[[noreturn]] void Fail(lxw_error error) {
  throw ToolFailure(std::string("the workbook could not be made: ") + lxw_strerror(error));
}

void Check(lxw_error error) {
  if (error != LXW_NO_ERROR) Fail(error);
}

// Borrows the sheet and the header format, which belong to the workbook, so it must not be used
// after workbook_close.
class Sheet {
 public:
  Sheet(lxw_worksheet* sheet, lxw_format* header) : sheet_(sheet), header_(header) {}

  void Header(lxw_row_t row, lxw_col_t column, const std::string& text) {
    Check(worksheet_write_string(sheet_, row, column, text.c_str(), header_));
  }
  // An empty text leaves its cell empty.
  void Text(lxw_row_t row, lxw_col_t column, const std::string& text) {
    if (!text.empty()) Check(worksheet_write_string(sheet_, row, column, text.c_str(), nullptr));
  }
  void Number(lxw_row_t row, lxw_col_t column, int value) {
    Check(worksheet_write_number(sheet_, row, column, value, nullptr));
  }

 private:
  lxw_worksheet* sheet_;
  lxw_format* header_;
};

void WriteRows(lxw_workbook* workbook, const Gradebook& gradebook) {
  lxw_worksheet* worksheet = workbook_add_worksheet(workbook, "gradebook");
  lxw_format* bold = workbook_add_format(workbook);
  // Either call gives null when it fails, and neither gives an error code, so one is chosen here
  // for the message.
  if (worksheet == nullptr || bold == nullptr) Fail(LXW_ERROR_MEMORY_MALLOC_FAILED);
  format_set_bold(bold);
  Sheet sheet(worksheet, bold);

  const std::vector<std::string> columns = GradebookColumns(gradebook.topics);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    sheet.Header(0, static_cast<lxw_col_t>(c), columns[c]);
  }
  // Rows and columns count from 0: this keeps row 0, the header, in view, and the widths below are
  // for the third and fourth columns.
  worksheet_freeze_panes(worksheet, 1, 0);
  Check(worksheet_set_column(worksheet, 2, 2, 32, nullptr));  // the name
  Check(worksheet_set_column(worksheet, 3, 3, 24, nullptr));  // the id

  lxw_row_t r = 1;
  for (const GradebookRow& row : gradebook.rows) {
    // The column moves on even past an empty name or id, so the cells after it stay under their
    // headers. The order must remain that of GradebookColumns.
    lxw_col_t c = 0;
    sheet.Number(r, c++, row.group);
    sheet.Number(r, c++, row.number);
    sheet.Text(r, c++, row.name);
    sheet.Text(r, c++, row.id);
    for (const GradebookTopic& topic : row.topics) {
      sheet.Number(r, c++, topic.answersFound);
      sheet.Number(r, c++, topic.checksUsed);
      sheet.Number(r, c++, topic.lateChecks);
    }
    sheet.Number(r, c++, row.answersFound);
    sheet.Number(r, c++, row.topicsComplete);
    ++r;
  }
}

}  // namespace

std::string GradebookWorkbook(const Gradebook& gradebook) {
  // libxlsxwriter writes a file by its name: a new file of ours in the temporary folder, read
  // back and removed.
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  TemporaryFile file(folder / "gradebook.xlsx", ReplacementAccess::OwnerOnly);
  const std::string name = PathToUtf8(file.path());
  const std::string scratch = PathToUtf8(folder);
  // Fields not set here are zero. The library puts its own scratch files in tmpdir, here the same
  // folder as the workbook.
  lxw_workbook_options options{};
  options.tmpdir = const_cast<char*>(scratch.c_str());  // only read, though not declared const
  lxw_workbook* workbook = workbook_new_opt(name.c_str(), &options);
  if (workbook == nullptr) Fail(LXW_ERROR_CREATING_XLSX_FILE);
  try {
    lxw_doc_properties properties{};
    // Given explicitly because the library would otherwise stamp the current time, and equal
    // gradebooks would then differ in their bytes.
    properties.created = JournalSeconds(gradebook.lastJournalTime).value_or(kTimeWithoutJournal);
    Check(workbook_set_properties(workbook, &properties));
    WriteRows(workbook, gradebook);
  } catch (...) {
    // Needed to free the workbook. Its result is dropped, as the first failure is the one to
    // report.
    workbook_close(workbook);
    throw;
  }
  // Outside the try block, so that a failed close is not followed by a second one on a freed
  // workbook.
  Check(workbook_close(workbook));
  return ReadWholeFile(file.path());
}

}  // namespace ortan
