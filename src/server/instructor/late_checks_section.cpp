/*
 * Counts the late checks of each place and topic in one pass over the journal and shows them as a
 * table, or as nothing when there are none.
 */
#include "server/instructor/late_checks_section.h"

#include <map>
#include <tuple>

#include "instructor/html_text.h"
#include "instructor/register_journal.h"
#include "platform/io_error.h"
#include "server/instructor/instructor_progress.h"

namespace ortan {

std::string LateChecksSection(const CoursePrefix& course, const RegisterPlace& registerPlace) {
  std::map<std::tuple<int, int, int>, int> late;  // (group, number, topic) -> late checks
  try {
    RegisterJournal journal(registerPlace.file);
    journal.ForEachKey([&](const JournalEntry& entry, std::uint64_t) {
      if (entry.event == JournalEvent::Check && entry.late) {
        // A key seen for the first time starts at zero, so its first late check makes it 1.
        ++late[{entry.group, entry.number, entry.topic}];
      }
    });
  } catch (const IoError&) {
    // Counts gathered before the failure are dropped too, so a partial table is not shown.
    return {};  // the report shows what the register holds
  }
  if (late.empty()) return {};
  std::string rows;
  // The map's order is by group, number and topic as integers: (1, 2, 7) comes before (1, 10, 3).
  for (const auto& [place, count] : late) {
    const auto [group, number, topic] = place;
    rows += "<tr><td>" + std::to_string(group) + "</td><td><a href=\"" +
            HtmlEscaped(HistoryPath(course, group, number)) + "\">" + std::to_string(number) +
            "</a></td><td>" + std::to_string(topic) + "</td><td>" + std::to_string(count) +
            "</td></tr>\n";
  }
  return "<section>\n<h2>Проверки после срока</h2>\n<table class=\"late\">\n<thead><tr>"
         "<th scope=\"col\">Группа</th><th scope=\"col\">№</th><th scope=\"col\">Тема</th>"
         "<th scope=\"col\">Проверок после срока</th></tr></thead>\n<tbody>\n" +
         rows + "</tbody>\n</table>\n</section>\n";
}

}  // namespace ortan
