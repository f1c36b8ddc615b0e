#include "server/instructor/instructor_audit.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

#include "checker/journal_recorder.h"
#include "instructor/place_progress.h"
#include "instructor/progress_text.h"
#include "instructor/register_journal.h"
#include "instructor/table_box.h"
#include "instructor/tool_failure.h"
#include "register/key_table.h"
#include "server/instructor/instructor_history.h"
#include "server/instructor/instructor_html.h"
#include "server/instructor/journal_time.h"

namespace ortan {

namespace {

std::string Cell(std::string_view text) {
  return "<td>" + HtmlEscaped(text) + "</td>";
}

std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (const std::string_view part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += ", ";
    joined += part;
  }
  return joined;
}

// Where a correction came from: the pages (an instructor logged in by name, from an address),
// the tool (a computer and its user), or a line from before lines said.
std::string OriginText(const JournalEntry& entry) {
  if (entry.origin != CheckOrigin::Instructor) return Joined({entry.computer, entry.user});
  if (!entry.instructor.empty()) return Joined({"страницы преподавателя", entry.computer});
  return Joined({"ortan-register", entry.computer, entry.user});
}

std::string ProgressChangeText(const JournalEntry& entry) {
  if (!entry.before || !entry.after) return {};
  return "ответы " + AnswerMarks(*entry.before) + " → " + AnswerMarks(*entry.after) +
         ", проверок " + std::to_string(entry.before->count) + " → " +
         std::to_string(entry.after->count);
}

using Names = std::map<std::pair<int, int>, std::string>;

std::string AuditRow(const CourseZone& zone, const JournalEntry& entry, const Names& names) {
  const auto name = names.find({entry.group, entry.number});
  const std::string student =
      "группа " + std::to_string(entry.group) + ", № " + std::to_string(entry.number) + ": " +
      (name == names.end() || name->second.empty() ? "без имени" : name->second);
  return "<tr>" + Cell(ShownJournalTime(entry.time, zone)) +
         Cell(entry.instructor.empty() ? "—" : entry.instructor) + Cell(student) + "<td>" +
         std::to_string(entry.topic) + "</td>" + Cell(ProgressChangeText(entry)) +
         Cell(OriginText(entry)) + "</tr>\n";
}

std::string PageLink(const CoursePrefix& course, int page, std::string_view text) {
  return "<a href=\"" + HtmlEscaped(course.Of(kAuditPath)) + "?page=" + std::to_string(page) +
         "\">" + std::string(text) + "</a>";
}

std::string PageLinks(const CoursePrefix& course, int page, int pages) {
  if (pages <= 1) return {};
  std::string links = "<nav class=\"pages\"><p>";
  if (page > 1) {
    links += PageLink(course, page - 1, "← новее");
    links += ' ';
  }
  links += "страница ";
  links += std::to_string(page);
  links += " из ";
  links += std::to_string(pages);
  if (page < pages) {
    links += ' ';
    links += PageLink(course, page + 1, "старее →");
  }
  links += "</p></nav>\n";
  return links;
}

}  // namespace

std::string AuditSection(const CoursePrefix& course, const CourseZone& zone,
                         const RegisterPlace& registerPlace, int page) {
  std::ostringstream warnings;
  const RegisterProgress progress =
      ReadRegisterProgress(registerPlace.file, BuildKeyTable(registerPlace.keySeed), std::nullopt,
                           warnings, kPagesLanguage);
  Names names;
  for (const PlaceProgress& place : progress.places) {
    names[{place.group, place.number}] = place.name;
  }
  std::string section = "<h1>Исправления</h1>\n";
  if (!warnings.str().empty()) {
    section += "<p class=\"warning\">" + HtmlEscaped(warnings.str()) + "</p>\n";
  }
  section += OnFile(JournalFileFor(registerPlace.file), kPagesLanguage, [&] {
    RegisterJournal journal(registerPlace.file);
    // A first pass keeps only where each correction starts; the page's are read back whole.
    std::vector<std::uint64_t> corrections;
    journal.ForEachKey([&](const JournalEntry& key, std::uint64_t offset) {
      if (key.event == JournalEvent::Correction) corrections.push_back(offset);
    });
    if (corrections.empty()) return std::string("<p>В журнале нет исправлений.</p>\n");
    const int pages =
        static_cast<int>((corrections.size() + kHistoryPageLines - 1) / kHistoryPageLines);
    const int shown = std::min(page, pages);
    // Newest first: the last in the journal on the first page.
    const std::size_t newest =
        corrections.size() - (static_cast<std::size_t>(shown) - 1) * kHistoryPageLines;
    const std::size_t oldest = newest - std::min(newest, kHistoryPageLines);
    const std::vector<std::uint64_t> offsets(
        corrections.begin() + static_cast<std::ptrdiff_t>(oldest),
        corrections.begin() + static_cast<std::ptrdiff_t>(newest));
    std::vector<std::string> rows;
    journal.ForEachEntryAt(offsets, [&](const JournalEntry& entry, std::uint64_t) {
      rows.push_back(AuditRow(zone, entry, names));
    });
    std::string table =
        "<table class=\"journal\">\n<thead><tr><th scope=\"col\">Время</th>"
        "<th scope=\"col\">Преподаватель</th><th scope=\"col\">Студент</th>"
        "<th scope=\"col\">Тема</th><th scope=\"col\">Было → стало</th>"
        "<th scope=\"col\">Откуда</th></tr></thead>\n<tbody>\n";
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) table += *row;
    table += "</tbody>\n</table>\n";
    return PageLinks(course, shown, pages) + TableBox("Исправления", table) +
           PageLinks(course, shown, pages);
  });
  return section;
}

}  // namespace ortan
