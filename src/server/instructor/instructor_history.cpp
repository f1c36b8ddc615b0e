/*
 * Builds the HTML of one place's page: its heading, the table of its topics, the correction form
 * and one page of its journal lines. HistorySection reads the register once and hands the same
 * progress to the topics, the confirmation and the journal, so the three agree with each other.
 * The journal's lines are matched to that progress by BuildHistory, ordered by NewestFirst and cut
 * to one page, and only then are the entries of that page read back. Text that comes from the
 * register, the journal or a sent form passes through HtmlEscaped before it enters the markup.
 */
#include "server/instructor/instructor_history.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <sstream>

#include "checker/journal_recorder.h"
#include "instructor/check_history.h"
#include "instructor/progress_text.h"
#include "instructor/table_box.h"
#include "instructor/tool_failure.h"
#include "register/key_table.h"
#include "server/instructor/instructor_html.h"
#include "server/instructor/instructor_progress.h"
#include "server/instructor/journal_time.h"

namespace ortan {

namespace {

// A place that the progress does not list comes back with an empty name and blank topics instead
// of a failure, so its page still opens, headed "без имени".
PlaceProgress PlaceIn(const RegisterProgress& progress, int group, int number) {
  const auto found = std::ranges::find_if(progress.places, [&](const PlaceProgress& place) {
    return place.group == group && place.number == number;
  });
  return found != progress.places.end() ? *found : PlaceProgress{group, number, {}, {}};
}

// A journal's field as a lab PC wrote it may be any length; a page shows the start of it.
constexpr std::size_t kLongestCell = 200;

std::string CellText(std::string_view text) {
  if (text.size() <= kLongestCell) return std::string(text);
  // text[end] is the first byte left out. While it continues a character, the cut moves back to
  // that character's start, so no half of one is shown. With one Latin letter followed by two-byte
  // Cyrillic ones, byte 200 is the second half of the letter begun at 199, and the cell keeps 199
  // bytes.
  std::size_t end = kLongestCell;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // UTF-8
  return std::string(text.substr(0, end)) + "…";
}

// The text is cut before it is escaped: cutting afterwards could split an entity such as &amp; in
// two. The escaped cell may therefore be longer than kLongestCell.
std::string Cell(std::string_view text) {
  return "<td>" + HtmlEscaped(CellText(text)) + "</td>";
}

// The separator goes in only once something has been joined, so an entry whose texts are all empty
// gives an empty cell and not a row of bars.
std::string Joined(const std::array<std::string, kAnswerCount>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : " | ") + text;
  return joined;
}

std::string TopicsTable(const PlaceProgress& place) {
  std::string rows;
  for (int topic = 1; topic <= kTopicCount; ++topic) {
    // Topics are numbered from 1 and stored from 0: topic 1 is at index 0.
    const Progress progress = place.topics[static_cast<std::size_t>(topic - 1)];
    if (!IsTouched(progress)) continue;
    rows += "<tr><td>" + std::to_string(topic) + "</td><td class=\"marks\">" +
            AnswerMarks(progress) + "</td><td>" + std::to_string(progress.count) + "</td></tr>\n";
  }
  // Untouched topics get no row, so a place that was never checked ends with no rows at all and
  // gets a sentence in place of a bare table head.
  if (rows.empty()) return "<p>Ни одна тема ещё не проверялась.</p>\n";
  return TableBox("Темы",
                  "<table class=\"topics\">\n<thead><tr><th scope=\"col\">Тема</th><th "
                  "scope=\"col\">Ответы (+ верно)</th><th scope=\"col\">Проверок</th></tr>"
                  "</thead>\n<tbody>\n" +
                      rows + "</tbody>\n</table>\n");
}

// The leading space lets the result be joined straight after an attribute's closing quote.
std::string Checked(bool checked) {
  return checked ? " checked" : "";
}

// The numbers come from the register as just read, not from the address, so a reloaded
// confirmation shows what the topic holds now. `topic` indexes the array unchecked and must be
// from 1 to kTopicCount; InstructorPages::History bounds it before it gets here.
std::string Confirmation(const PlaceProgress& place, int topic) {
  const Progress progress = place.topics[static_cast<std::size_t>(topic - 1)];
  return "<p class=\"message\" role=\"status\">Тема " + std::to_string(topic) +
         " исправлена: проверок " + std::to_string(progress.count) + ", ответы " +
         AnswerMarks(progress) + ".</p>\n";
}

std::string CorrectionForm(const CoursePrefix& course, int group, int number,
                           std::string_view formToken, const CorrectionNote& note,
                           const PlaceProgress& place) {
  // Without a refused form the default draft leaves the number fields empty, "keep" selected and
  // no answer ticked.
  const CorrectionDraft draft = note.refused.value_or(CorrectionDraft{});
  std::string notice;
  // At most one notice is shown, and a refusal goes before a confirmation.
  if (note.refused) {
    notice = "<p class=\"error\" role=\"alert\">" + HtmlEscaped(draft.refusal) + "</p>\n";
  } else if (note.correctedTopic) {
    notice = Confirmation(place, *note.correctedTopic);
  }
  std::string answers;
  // The boxes share the name "found" and differ by value, so the ticked ones arrive as a repeated
  // field. The numbered ids tie each label to its own box.
  for (int answer = 1; answer <= kAnswerCount; ++answer) {
    const std::string k = std::to_string(answer);
    // A box and its number on one line.
    answers += "<span class=\"answer\"><input type=\"checkbox\" id=\"found" + k +
               "\" name=\"found\" value=\"" + k + "\"" +
               Checked(draft.found[static_cast<std::size_t>(answer - 1)]) + "><label for=\"found" +
               k + "\">" + k + "</label></span>\n";
  }
  return "<section class=\"correction\">\n<h2>Исправить тему</h2>\n"
         "<p>Как команда <code>ortan-register set</code>: число проверок темы и, если выбрано, "
         "ответы, найденные верно. Исправление записывается в журнал.</p>\n" +
         notice + "<form method=\"post\" action=\"" +
         HtmlEscaped(course.Of("/instructor/correct")) +
         "\">\n"
         "<input type=\"hidden\" name=\"csrf\" value=\"" +
         HtmlEscaped(formToken) + "\">\n<input type=\"hidden\" name=\"group\" value=\"" +
         std::to_string(group) + "\">\n<input type=\"hidden\" name=\"number\" value=\"" +
         std::to_string(number) +
         "\">\n<p><label for=\"topic\">Тема</label>\n"
         "<input id=\"topic\" name=\"topic\" type=\"number\" min=\"1\" max=\"" +
         std::to_string(kTopicCount) + "\" value=\"" + HtmlEscaped(draft.topic) +
         "\" required></p>\n<p><label for=\"count\">Число проверок</label>\n"
         "<input id=\"count\" name=\"count\" type=\"number\" min=\"0\" max=\"" +
         std::to_string(kMaxChecks) + "\" value=\"" + HtmlEscaped(draft.count) +
         "\" required></p>\n<fieldset>\n<legend>Ответы, найденные верно</legend>\n"
         "<p><input type=\"radio\" id=\"answers-keep\" name=\"answers\" value=\"keep\"" +
         Checked(!draft.onlyMarked) +
         "><label for=\"answers-keep\">не менять</label></p>\n"
         "<p><input type=\"radio\" id=\"answers-set\" name=\"answers\" value=\"set\"" +
         Checked(draft.onlyMarked) + "><label for=\"answers-set\">только отмеченные:</label>\n" +
         answers +
         "</p>\n</fieldset>\n<p><button type=\"submit\">Исправить</button></p>\n"
         "</form>\n</section>\n";
}

// A row must fill the table's eight columns: the topic and the check's number first, then six
// cells from the journal entry. A null `entry` means the journal has none for this line, and one
// cell spans those six.
std::string JournalRow(const CourseZone& zone, const HistoryLine& line, const JournalEntry* entry) {
  std::string row = line.counted ? "<tr>" : "<tr class=\"uncounted\">";
  row += "<td>" + std::to_string(line.topic) + "</td><td>" + std::to_string(line.check) + "</td>";
  if (entry == nullptr)
    return row + "<td colspan=\"6\" class=\"missing\">нет в журнале</td></tr>\n";
  row += Cell(ShownJournalTime(entry->time, zone)) + Cell(entry->computer) + Cell(entry->user);
  const std::string_view uncounted = line.counted ? "" : " (не засчитана)";
  if (entry->event == JournalEvent::Check) {
    const std::string_view late = entry->late ? " (после срока)" : "";
    return row + "<td>проверка" + std::string(late) + std::string(uncounted) + "</td>" +
           Cell(Joined(entry->answers)) + Cell(Joined(entry->verdicts)) + "</tr>\n";
  }
  row += "<td>исправление" + std::string(uncounted);
  if (!entry->instructor.empty()) row += ": " + HtmlEscaped(CellText(entry->instructor));
  row += "</td>";
  // A correction without both its old and new values still gets the cell over the last two
  // columns, so the row keeps its width.
  if (!entry->before || !entry->after) return row + "<td colspan=\"2\"></td></tr>\n";
  return row + "<td colspan=\"2\">ответы " + AnswerMarks(*entry->before) + " → " +
         AnswerMarks(*entry->after) + ", проверок " + std::to_string(entry->before->count) + " → " +
         std::to_string(entry->after->count) + "</td></tr>\n";
}

// The indexes of the place's lines newest first: by where they are in the journal, a check not
// on record just before (older than) the next line of its topic.
std::vector<std::size_t> NewestFirst(const std::vector<HistoryLine>& lines) {
  // Lines must come grouped by topic and oldest first within it. Say topic 1 has checks at offset
  // 100, not on record and at 300, and topic 2 has one at 200, as indexes 0 to 3. Walking
  // backwards, index 1 borrows 300 from index 2, and the descending sort gives 2, 1, 3, 0.
  std::vector<std::pair<std::uint64_t, std::size_t>> order;  // (place in time, index)
  order.reserve(lines.size());
  std::uint64_t following = UINT64_MAX;  // the next journal line's offset in the same topic
  for (std::size_t i = lines.size(); i-- > 0;) {
    // The borrowed offset is dropped at a topic's last line, so it never comes from another topic.
    // A check not on record with no later journal line in its topic keeps UINT64_MAX and sorts
    // among the newest.
    if (i + 1 == lines.size() || lines[i + 1].topic != lines[i].topic) following = UINT64_MAX;
    if (lines[i].journalOffset) following = *lines[i].journalOffset;
    order.emplace_back(following, i);
  }
  // Within one place in time (a check not on record and the line after it) the later index is
  // the newer.
  std::ranges::sort(order, std::greater<>());
  std::vector<std::size_t> indexes;
  indexes.reserve(order.size());
  for (const auto& [at, index] : order) indexes.push_back(index);
  return indexes;
}

// The page number is added with "&", so HistoryPath must already end in a query. The address is
// escaped as a whole because that "&" stands in an attribute; `text` is put in as it is and must
// be HTML already.
std::string PageLink(const CoursePrefix& course, int group, int number, int page,
                     std::string_view text) {
  return "<a href=\"" +
         HtmlEscaped(HistoryPath(course, group, number) + "&page=" + std::to_string(page)) + "\">" +
         std::string(text) + "</a>";
}

// `page` must already lie within 1 to `pages`, as JournalTable makes sure; the first page then has
// no link to newer lines and the last none to older ones.
std::string PageLinks(const CoursePrefix& course, int group, int number, int page, int pages) {
  if (pages <= 1) return {};
  std::string links = "<nav class=\"pages\"><p>";
  // Appended piece by piece: GCC 12 misreports a chain of +.
  if (page > 1) {
    links += PageLink(course, group, number, page - 1, "← новее");
    links += ' ';
  }
  links += "страница ";
  links += std::to_string(page);
  links += " из ";
  links += std::to_string(pages);
  if (page < pages) {
    links += ' ';
    links += PageLink(course, group, number, page + 1, "старее →");
  }
  links += "</p></nav>\n";
  return links;
}

std::string JournalTable(const CoursePrefix& course, const CourseZone& zone,
                         const std::filesystem::path& registerFile,
                         const RegisterProgress& progress, int group, int number, int page) {
  return OnFile(JournalFileFor(registerFile), kPagesLanguage, [&] {
    RegisterJournal journal(registerFile);
    // The place's whole history is built even for one page: the number of pages and the
    // newest-first order depend on all its lines.
    const std::vector<HistoryLine> lines =
        BuildHistory(journal, progress, PlaceSelection{group, number, std::nullopt});
    // Leaving here keeps `pages` at 1 or more below; with no lines, `page` would be cut to 0 and
    // the first index would fall below zero.
    if (lines.empty()) return std::string("<p>В журнале нет записей об этом месте.</p>\n");
    // Rounded up: 401 lines at 200 a page give 600 / 200 = 3 pages, and 400 lines give 599 / 200 =
    // 2. Page 3 of the 401 then runs from index 400 up to 401, a single line.
    const int pages = static_cast<int>((lines.size() + kHistoryPageLines - 1) / kHistoryPageLines);
    page = std::min(page, pages);
    const std::size_t first = static_cast<std::size_t>(page - 1) * kHistoryPageLines;
    const std::size_t end = std::min(lines.size(), first + kHistoryPageLines);
    const std::vector<std::size_t> newestFirst = NewestFirst(lines);
    // Only this page's lines are read back.
    std::vector<std::uint64_t> offsets;
    for (std::size_t i = first; i < end; ++i) {
      if (lines[newestFirst[i]].journalOffset)
        offsets.push_back(*lines[newestFirst[i]].journalOffset);
    }
    // The entries are asked for in the order they stand in the file, and the map hands them back
    // by offset, so the rows below can be drawn newest first.
    std::ranges::sort(offsets);
    std::map<std::uint64_t, JournalEntry> entries;
    journal.ForEachEntryAt(offsets, [&](const JournalEntry& entry, std::uint64_t offset) {
      entries.emplace(offset, entry);
    });
    std::string table =
        "<table class=\"journal\">\n<thead><tr><th scope=\"col\">Тема</th><th scope=\"col\">"
        "Проверка</th><th scope=\"col\">Время</th><th scope=\"col\">Компьютер</th>"
        "<th scope=\"col\">Пользователь</th><th scope=\"col\">Запись</th><th scope=\"col\">"
        "Ответы</th><th scope=\"col\">Вердикты</th></tr></thead>\n<tbody>\n";
    for (std::size_t i = first; i < end; ++i) {
      const HistoryLine& line = lines[newestFirst[i]];
      const auto found = line.journalOffset ? entries.find(*line.journalOffset) : entries.end();
      // A line without an offset, and one whose offset brought no entry, both pass null and are
      // shown as missing from the journal.
      table += JournalRow(zone, line, found == entries.end() ? nullptr : &found->second);
    }
    table += "</tbody>\n</table>\n";
    // The links stand above and below the table and use `page` after it was cut to the last one,
    // so they agree with the lines shown.
    return PageLinks(course, group, number, page, pages) + TableBox("Журнал проверок", table) +
           PageLinks(course, group, number, page, pages);
  });
}

}  // namespace

std::string HistorySection(const CoursePrefix& course, const CourseZone& zone,
                           const RegisterPlace& registerPlace, int group, int number,
                           std::string_view formToken, int page, const CorrectionNote& note) {
  std::ostringstream warnings;
  // The register is read before any HTML is put together, so one that cannot be read ends in an
  // exception and not in half a section.
  const RegisterProgress progress = ReadRegisterProgress(
      registerPlace.file, BuildKeyTable(registerPlace.keySeed), group, warnings, kPagesLanguage);
  const PlaceProgress place = PlaceIn(progress, group, number);
  std::string section = "<h1>Группа " + std::to_string(group) + ", № " + std::to_string(number) +
                        ": " + (place.name.empty() ? "без имени" : HtmlEscaped(place.name)) +
                        "</h1>\n";
  // Reading can succeed and still leave remarks; they are shown above the data they concern.
  if (!warnings.str().empty()) {
    section += "<p class=\"warning\">" + HtmlEscaped(warnings.str()) + "</p>\n";
  }
  section += "<section>\n<h2>Темы</h2>\n" + TopicsTable(place) + "</section>\n";
  section += CorrectionForm(course, group, number, formToken, note, place);
  section += "<section>\n<h2>Журнал проверок</h2>\n" +
             JournalTable(course, zone, registerPlace.file, progress, group, number, page) +
             "</section>\n";
  return section;
}

}  // namespace ortan
