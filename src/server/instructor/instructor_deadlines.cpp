/*
 * Reads the form that sets or clears a deadline and builds the page showing the deadlines. A
 * posted form becomes a DeadlineChange or a draft that fills the form again; after a change,
 * DeadlineChangedPath gives the address whose page confirms it. The confirmation is worded from
 * the table passed in, so that table must be read after the change is stored.
 */
#include "server/instructor/instructor_deadlines.h"

#include "instructor/html_text.h"
#include "register/student_rec.h"
#include "server/instructor/instructor_form.h"

namespace ortan {

namespace {

// The bounds are written out in this text, while the checks and the inputs take theirs from
// kTopicCount and kGroupCount: change them together.
constexpr const char* kRefusal =
    "Срок: тема от 1 до 30, группа от 1 до 12 или пусто (все группы), дата ДД.ММ.ГГГГ и время "
    "ЧЧ:ММ (для «Снять» не нужны). Ничего не изменено.";

std::string KeyText(const DeadlineKey& key) {
  std::string text = "Тема " + std::to_string(key.topic);
  text += key.group ? ", группа " + std::to_string(*key.group) : std::string(", все группы");
  return text;
}

std::string DeadlinesTable(const DeadlineTable& table) {
  if (table.Entries().empty()) return "<p>Сроки сдачи не заданы: проверки не ограничены.</p>\n";
  std::string rows;
  for (const auto& [key, time] : table.Entries()) {
    rows += "<tr><td>" + std::to_string(key.topic) + "</td><td>" +
            (key.group ? std::to_string(*key.group) : std::string("все")) + "</td><td>" +
            WallTimeText(time) + "</td></tr>\n";
  }
  return "<table class=\"deadlines\">\n<thead><tr><th scope=\"col\">Тема</th><th scope=\"col\">"
         "Группа</th><th scope=\"col\">Срок</th></tr></thead>\n<tbody>\n" +
         rows + "</tbody>\n</table>\n";
}

std::string Confirmation(const DeadlineTable& table, const DeadlineKey& key) {
  const auto found = table.Entries().find(key);
  // The table decides the wording, not the request: a key that is absent is reported as cleared, a
  // key that is present with the time it now holds.
  const std::string what = found == table.Entries().end()
                               ? ": срок снят."
                               : ": срок " + WallTimeText(found->second) + ".";
  return "<p class=\"message\" role=\"status\">" + KeyText(key) + what + "</p>\n";
}

// Only `value` is escaped, as it can be text a user typed. The id, label and extra attributes go
// in as they are, so pass fixed text or numbers there.
std::string TextField(std::string_view id, std::string_view label, std::string_view value,
                      std::string_view extra) {
  return "<p><label for=\"" + std::string(id) + "\">" + std::string(label) +
         "</label>\n<input id=\"" + std::string(id) + "\" name=\"" + std::string(id) +
         "\" value=\"" + HtmlEscaped(value) + "\" " + std::string(extra) + "></p>\n";
}

}  // namespace

// The draft is filled before anything is checked, so each early return leaves it ready to show. It
// carries the refusal text after a success too: go by the returned value, not by the draft.
std::optional<DeadlineChange> ReadDeadlineChange(const FormFields& form, DeadlineDraft& draft) {
  // Takes the first of repeated values, so that a form refused for a repeated field still has
  // something to show.
  const auto first = [&](std::string_view name) {
    const std::vector<std::string> texts = form.All(name);
    return texts.empty() ? std::string() : texts.front();
  };
  draft = {.topic = first("topic"),
           .group = first("group"),
           .date = first("date"),
           .time = first("time"),
           .refusal = kRefusal};
  const auto action = form.One("action");
  const auto topic = form.One("topic");
  const auto group = form.One("group");
  if (!action || !topic || !group ||
      !form.OnlyNamed({"csrf", "topic", "group", "date", "time", "action"}) ||
      (*action != "set" && *action != "clear")) {
    return std::nullopt;
  }
  DeadlineChange change;
  const auto topicNumber = WholeNumberIn(*topic, 1, kTopicCount);
  if (!topicNumber) return std::nullopt;
  change.key.topic = *topicNumber;
  if (!group->empty()) {
    change.key.group = WholeNumberIn(*group, 1, kGroupCount);
    // An empty group in the key means all groups. Without this return, group=99 would leave it
    // empty and change the deadline of the whole course.
    if (!change.key.group) return std::nullopt;
  }
  // Returns before the date and time are looked at, so a deadline can be cleared with those fields
  // blank or badly typed.
  if (*action == "clear") return change;
  const auto date = form.One("date");
  const auto time = form.One("time");
  if (!date || !time) return std::nullopt;
  change.time = WallTimeOf(*date, *time);
  // A change without a time means "clear", so an unreadable date must stop here or it would remove
  // the deadline it was meant to set.
  if (!change.time) return std::nullopt;
  return change;
}

std::string DeadlinesSection(const CoursePrefix& course, const DeadlineTable& table,
                             std::string_view formToken, const DeadlineNote& note) {
  // Without a refusal the draft is blank and the form's inputs come up empty.
  const DeadlineDraft draft = note.refused.value_or(DeadlineDraft{});
  std::string notice;
  // A refusal takes precedence: if a note held both, the confirmation would not be shown.
  if (note.refused) {
    notice = "<p class=\"error\" role=\"alert\">" + HtmlEscaped(draft.refusal) + "</p>\n";
  } else if (note.changed) {
    notice = Confirmation(table, *note.changed);
  }
  return "<h1>Сроки сдачи</h1>\n"
         "<p>Время — по часам курса. Срок группы действует вместо срока темы. Проверка после "
         "срока отмечается «после срока» или не принимается — как настроен сервис.</p>\n" +
         DeadlinesTable(table) + "<section>\n<h2>Задать или снять срок</h2>\n" + notice +
         "<form method=\"post\" action=\"" + HtmlEscaped(course.Of(kDeadlinesPath)) +
         "\">\n"
         "<input type=\"hidden\" name=\"csrf\" value=\"" +
         HtmlEscaped(formToken) + "\">\n" +
         TextField(
             "topic", "Тема", draft.topic,
             "type=\"number\" min=\"1\" max=\"" + std::to_string(kTopicCount) + "\" required") +
         TextField("group", "Группа (пусто — все)", draft.group,
                   "type=\"number\" min=\"1\" max=\"" + std::to_string(kGroupCount) + "\"") +
         TextField("date", "Дата (ДД.ММ.ГГГГ)", draft.date,
                   "inputmode=\"numeric\" autocomplete=\"off\"") +
         TextField("time", "Время (ЧЧ:ММ)", draft.time,
                   "inputmode=\"numeric\" autocomplete=\"off\"") +
         "<p><button type=\"submit\" name=\"action\" value=\"set\">Задать</button>\n"
         "<button type=\"submit\" name=\"action\" value=\"clear\">Снять</button></p>\n"
         "</form>\n</section>\n";
}

// Topic 5 of group 3 gives "?changed=5&group=3"; for all groups the group field is left out rather
// than sent empty.
std::string DeadlineChangedPath(const CoursePrefix& course, const DeadlineKey& key) {
  std::string path = course.Of(kDeadlinesPath) + "?changed=" + std::to_string(key.topic);
  if (key.group) path += "&group=" + std::to_string(*key.group);
  return path;
}

}  // namespace ortan
