#include "server/instructor/instructor_gradebook.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "instructor/gradebook.h"
#include "instructor/gradebook_formats.h"
#include "platform/utf8_path.h"
#include "register/key_table.h"
#include "server/instructor/instructor_html.h"

namespace ortan {

namespace {

struct Download {
  std::string_view path;
  GradebookFormat format;
  std::string_view extension;
  std::string_view contentType;
  std::string_view caption;
};

constexpr std::array<Download, 3> kDownloads = {{
    {"/instructor/gradebook.csv", GradebookFormat::Csv, "csv", "text/csv; charset=utf-8",
     "Ведомость (CSV)"},
    {"/instructor/gradebook-semicolon.csv", GradebookFormat::CsvSemicolon, "csv",
     "text/csv; charset=utf-8", "Ведомость (CSV, ;)"},
    {"/instructor/gradebook.xlsx", GradebookFormat::Workbook, "xlsx",
     "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", "Ведомость (Excel)"},
}};

// The name the browser saves the file under: the register's, where it is plain enough to stand
// in the header unquoted by any other rule (Spisok.dat gives Spisok-gradebook.csv).
std::string FileName(const RegisterPlace& place, const Download& download) {
  const std::string stem = PathToUtf8(place.file.stem());
  const bool plain = !stem.empty() && std::ranges::all_of(stem, [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
  });
  return (plain ? stem + "-gradebook" : std::string("gradebook")) + "." +
         std::string(download.extension);
}

}  // namespace

std::string GradebookLinks(const CoursePrefix& course) {
  std::string links = "<p>Скачать:";
  for (const Download& download : kDownloads) {
    links += " <a href=\"" + HtmlEscaped(course.Of(download.path)) + "\" download>" +
             HtmlEscaped(download.caption) + "</a>";
  }
  return links + "</p>\n";
}

HttpResponse GradebookDownload(const CoursePrefix& course, const RegisterPlace& registerPlace,
                               std::string_view path) {
  const auto found = std::ranges::find(kDownloads, path, &Download::path);
  if (found == kDownloads.end()) return NoSuchPage(course);
  const Download& download = *found;
  // A register of the wrong length is read as far as it goes; the page of the progress says so.
  std::ostringstream warnings;
  const Gradebook gradebook = ReadGradebook(
      registerPlace.file, BuildKeyTable(registerPlace.keySeed), warnings, kPagesLanguage);
  return {.status = 200,
          .contentType = std::string(download.contentType),
          .body = GradebookFile(gradebook, download.format),
          .headers = {{"Content-Disposition",
                       "attachment; filename=\"" + FileName(registerPlace, download) + "\""},
                      {"Cache-Control", "no-store"}}};
}

}  // namespace ortan
