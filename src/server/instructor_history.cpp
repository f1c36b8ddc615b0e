/*
 * Renders one place's page from the register and its journal. HistorySection reads the register
 * once, and that snapshot feeds both the topics table and the search for journal lines, so the two
 * describe the same state. The journal is consulted in two passes: BuildHistory yields lines with
 * offsets, then the entries at those offsets are fetched and joined to the lines. Helpers return
 * finished markup, so names and journal text are escaped where they are inserted.
 */
#include "server/instructor_history.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "checker/journal_recorder.h"
#include "register/key_table.h"
#include "server/instructor_html.h"
#include "tools/check_history.h"
#include "tools/progress_text.h"
#include "tools/tool_error.h"

namespace ortan {

namespace {

// A place absent from the progress yields a blank one with the same group and number rather than
// an error, so the page and its correction form still appear.
PlaceProgress PlaceIn(const RegisterProgress& progress, int group, int number) {
  const auto found = std::ranges::find_if(progress.places, [&](const PlaceProgress& place) {
    return place.group == group && place.number == number;
  });
  return found != progress.places.end() ? *found : PlaceProgress{group, number, {}, {}};
}

std::string Cell(std::string_view text) {
  return "<td>" + HtmlEscaped(text) + "</td>";
}

std::string Joined(const std::array<std::string, kAnswerCount>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : " | ") + text;
  return joined;
}

std::string TopicsTable(const PlaceProgress& place) {
  std::string rows;
  for (int topic = 1; topic <= kTopicCount; ++topic) {
    // Topics are numbered from 1 on the page and in the form, but the array starts at 0.
    const Progress progress = place.topics[static_cast<std::size_t>(topic - 1)];
    if (!IsTouched(progress)) continue;
    rows += "<tr><td>" + std::to_string(topic) + "</td><td class=\"marks\">" +
            AnswerMarks(progress) + "</td><td>" + std::to_string(progress.count) + "</td></tr>\n";
  }
  if (rows.empty()) return "<p>Ни одна тема ещё не проверялась.</p>\n";
  return "<table class=\"topics\">\n<thead><tr><th scope=\"col\">Тема</th><th scope=\"col\">"
         "Ответы (+ верно)</th><th scope=\"col\">Проверок</th></tr></thead>\n<tbody>\n" +
         rows + "</tbody>\n</table>\n";
}

// The field names and the "keep" and "set" values must match what ReadTopicCorrection accepts: it
// refuses the whole form for an unknown name, so a field added here has to be added there too. It
// also refuses ticked boxes sent together with "keep", the choice selected at first.
std::string CorrectionForm(int group, int number, std::string_view formToken) {
  std::string answers;
  for (int answer = 1; answer <= kAnswerCount; ++answer) {
    const std::string k = std::to_string(answer);
    // The boxes share one name, so the browser sends a "found" field per ticked box and nothing
    // for the others. The ids differ because each label points at its own box.
    answers += "<input type=\"checkbox\" id=\"found" + k + "\" name=\"found\" value=\"" + k +
               "\"><label for=\"found" + k + "\">" + k + "</label>\n";
  }
  return "<section>\n<h2>Исправить тему</h2>\n"
         "<p>Как команда <code>ortan-register set</code>: число проверок темы и, если выбрано, "
         "ответы, найденные верно. Исправление записывается в журнал.</p>\n"
         "<form method=\"post\" action=\"/instructor/correct\">\n"
         "<input type=\"hidden\" name=\"csrf\" value=\"" +
         HtmlEscaped(formToken) + "\">\n<input type=\"hidden\" name=\"group\" value=\"" +
         std::to_string(group) + "\">\n<input type=\"hidden\" name=\"number\" value=\"" +
         std::to_string(number) +
         "\">\n<p><label for=\"topic\">Тема</label>\n"
         "<input id=\"topic\" name=\"topic\" type=\"number\" min=\"1\" max=\"" +
         std::to_string(kTopicCount) +
         "\" required></p>\n<p><label for=\"count\">Число проверок</label>\n"
         "<input id=\"count\" name=\"count\" type=\"number\" min=\"0\" max=\"" +
         std::to_string(kMaxChecks) +
         "\" required></p>\n<fieldset>\n<legend>Ответы, найденные верно</legend>\n"
         "<p><input type=\"radio\" id=\"answers-keep\" name=\"answers\" value=\"keep\" checked>"
         "<label for=\"answers-keep\">не менять</label></p>\n"
         "<p><input type=\"radio\" id=\"answers-set\" name=\"answers\" value=\"set\">"
         "<label for=\"answers-set\">только отмеченные:</label>\n" +
         answers +
         "</p>\n</fieldset>\n<p><button type=\"submit\">Исправить</button></p>\n"
         "</form>\n</section>\n";
}

// Every branch has to fill the table's eight columns. Topic and check take two, which leaves six
// for a line without an entry. With an entry, time, computer, user and kind take four more, and
// the last two hold a check's answers and verdicts or a single cell spanning both for a
// correction.
std::string JournalRow(const HistoryLine& line, const JournalEntry* entry) {
  std::string row =
      "<tr><td>" + std::to_string(line.topic) + "</td><td>" + std::to_string(line.check) + "</td>";
  if (entry == nullptr)
    return row + "<td colspan=\"6\" class=\"missing\">нет в журнале</td></tr>\n";
  row += Cell(entry->time) + Cell(entry->computer) + Cell(entry->user);
  if (entry->event == JournalEvent::Check) {
    return row + "<td>проверка</td>" + Cell(Joined(entry->answers)) +
           Cell(Joined(entry->verdicts)) + "</tr>\n";
  }
  row += "<td>исправление</td>";
  // A correction entry may lack its old or new state; the row then keeps its time and author but
  // leaves the details blank.
  if (!entry->before || !entry->after) return row + "<td colspan=\"2\"></td></tr>\n";
  return row + "<td colspan=\"2\">ответы " + AnswerMarks(*entry->before) + " → " +
         AnswerMarks(*entry->after) + ", проверок " + std::to_string(entry->before->count) + " → " +
         std::to_string(entry->after->count) + "</td></tr>\n";
}

std::string JournalTable(const std::filesystem::path& registerFile,
                         const RegisterProgress& progress, int group, int number) {
  return OnFile(JournalFileFor(registerFile), [&] {
    RegisterJournal journal(registerFile);
    const std::vector<HistoryLine> lines =
        BuildHistory(journal, progress, PlaceSelection{group, number, std::nullopt});
    if (lines.empty()) return std::string("<p>В журнале нет записей об этом месте.</p>\n");
    // One place's lines are few: they are all read back at once.
    std::vector<std::uint64_t> offsets;
    for (const HistoryLine& line : lines) {
      // Lines without an offset have nothing to fetch; they stay in `lines` and still get a row.
      if (line.journalOffset) offsets.push_back(*line.journalOffset);
    }
    std::ranges::sort(offsets);
    // Entries are fetched in offset order, while the table keeps the order of `lines`. Keying by
    // offset lets each line find its own entry again.
    std::map<std::uint64_t, JournalEntry> entries;
    journal.ForEachEntryAt(offsets, [&](const JournalEntry& entry, std::uint64_t offset) {
      entries.emplace(offset, entry);
    });
    std::string table =
        "<table class=\"journal\">\n<thead><tr><th scope=\"col\">Тема</th><th scope=\"col\">"
        "Проверка</th><th scope=\"col\">Время (UTC)</th><th scope=\"col\">Компьютер</th>"
        "<th scope=\"col\">Пользователь</th><th scope=\"col\">Запись</th><th scope=\"col\">"
        "Ответы</th><th scope=\"col\">Вердикты</th></tr></thead>\n<tbody>\n";
    for (const HistoryLine& line : lines) {
      // A line with no offset and a line whose entry was not delivered both end at entries.end(),
      // and both become the "нет в журнале" row.
      const auto found = line.journalOffset ? entries.find(*line.journalOffset) : entries.end();
      table += JournalRow(line, found == entries.end() ? nullptr : &found->second);
    }
    return table + "</tbody>\n</table>\n";
  });
}

}  // namespace

std::string HistorySection(const std::filesystem::path& registerFile, int group, int number,
                           std::string_view formToken) {
  // Collects what the reader reports without failing, so the instructor sees it on the page above
  // the data it concerns.
  std::ostringstream warnings;
  const RegisterProgress progress =
      ReadRegisterProgress(registerFile, BuildKeyTable(), group, warnings);
  const PlaceProgress place = PlaceIn(progress, group, number);
  std::string section = "<h1>Группа " + std::to_string(group) + ", № " + std::to_string(number) +
                        ": " + (place.name.empty() ? "без имени" : HtmlEscaped(place.name)) +
                        "</h1>\n";
  if (!warnings.str().empty()) {
    section += "<p class=\"warning\">" + HtmlEscaped(warnings.str()) + "</p>\n";
  }
  section += "<section>\n<h2>Темы</h2>\n" + TopicsTable(place) + "</section>\n";
  section += CorrectionForm(group, number, formToken);
  // The journal is read last, after the other sections are built. If that throws, the whole page
  // is lost: the string is returned only when complete.
  section += "<section>\n<h2>Журнал проверок</h2>\n" +
             JournalTable(registerFile, progress, group, number) + "</section>\n";
  return section;
}

}  // namespace ortan
