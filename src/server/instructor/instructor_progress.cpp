/*
 * Turns one fresh read of the register into an HTML fragment: the read's warnings first, then the
 * shared report body, whose links to the students' histories come from HistoryPath.
 */
#include "server/instructor/instructor_progress.h"

#include <sstream>

#include "instructor/place_progress.h"
#include "instructor/progress_report.h"
#include "instructor/register_journal.h"
#include "register/key_table.h"
#include "server/instructor/instructor_html.h"

namespace ortan {

std::string HistoryPath(const CoursePrefix& course, int group, int number) {
  return course.Of("/instructor/history") + "?group=" + std::to_string(group) +
         "&number=" + std::to_string(number);
}

std::string ProgressSection(const CoursePrefix& course, const RegisterPlace& registerPlace) {
  std::ostringstream warnings;
  const RegisterProgress progress =
      ReadRegisterProgress(registerPlace.file, BuildKeyTable(registerPlace.keySeed), std::nullopt,
                           warnings, kPagesLanguage);
  const LastCheckTimes lastChecks = LastCheckTimesQuietly(registerPlace.file, progress);
  std::string section;
  if (!warnings.str().empty()) {
    // The warnings are plain text, so they are escaped before they enter the markup. A read
    // without warnings adds no paragraph.
    section += "<p class=\"warning\">" + HtmlEscaped(warnings.str()) + "</p>\n";
  }
  section +=
      "<p>Строка — место в списке группы, столбец — тема. Фамилия ведёт к истории проверок "
      "студента и исправлению темы.</p>\n";
  section += ProgressReportBody(
      progress, lastChecks, kPagesLanguage, [&course](const PlaceProgress& place) {
        // HistoryPath joins its parameters with a bare "&", which HTML wants as an entity: group
        // 2, number 5 ends in "?group=2&amp;number=5".
        return HtmlEscaped(HistoryPath(course, place.group, place.number));
      });
  return section;
}

}  // namespace ortan
