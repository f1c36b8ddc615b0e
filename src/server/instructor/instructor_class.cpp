#include "server/instructor/instructor_class.h"

#include <algorithm>
#include <sstream>

#include "instructor/new_term.h"
#include "instructor/place_progress.h"
#include "instructor/student_name.h"
#include "instructor/tool_failure.h"
#include "register/student_rec.h"
#include "server/instructor/instructor_html.h"
#include "server/instructor/journal_time.h"

namespace ortan {

namespace {

std::string Hidden(std::string_view formToken) {
  return "<input type=\"hidden\" name=\"csrf\" value=\"" + HtmlEscaped(formToken) + "\">\n";
}

// The note of `form`, if the page has one for it.
std::string NoteBeside(ClassForm form, const std::optional<ClassNote>& note) {
  if (!note || note->form != form) return {};
  if (!note->refused) {
    return "<p class=\"message\" role=\"status\">" + HtmlEscaped(note->text) + "</p>\n";
  }
  std::string alert =
      "<div class=\"error\" role=\"alert\">\n<p>" + HtmlEscaped(note->text) + "</p>\n";
  if (!note->faults.empty()) {
    alert += "<ul>\n";
    for (const std::string& fault : note->faults) alert += "<li>" + HtmlEscaped(fault) + "</li>\n";
    alert += "</ul>\n";
  }
  return alert + "</div>\n";
}

// The fields as sent with a refusal of `form`; empty otherwise.
const ClassNote& Draft(ClassForm form, const std::optional<ClassNote>& note) {
  static const ClassNote kEmpty;
  return note && note->refused && note->form == form ? *note : kEmpty;
}

std::string PlaceFields(std::string_view prefix, const ClassNote& draft) {
  const std::string id(prefix);
  return "<p><label for=\"" + id + "-group\">Группа</label>\n<input id=\"" + id +
         "-group\" name=\"group\" type=\"number\" min=\"1\" max=\"" + std::to_string(kGroupCount) +
         "\" value=\"" + HtmlEscaped(draft.group) + "\" required></p>\n<p><label for=\"" + id +
         "-number\">Номер по списку</label>\n<input id=\"" + id +
         "-number\" name=\"number\" type=\"number\" min=\"1\" max=\"" +
         std::to_string(kPlacesPerGroup) + "\" value=\"" + HtmlEscaped(draft.number) +
         "\" required></p>\n";
}

// A textarea's text: its lines, each escaped, ended as a browser sends them back.
std::string TextareaText(std::string_view text) {
  std::string escaped;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    escaped += HtmlEscaped(line);
    if (end < text.size()) escaped += '\n';
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return escaped;
}

std::string ArchivesTable(const CourseZone& zone, const RegisterPlace& place) {
  const std::vector<TermArchive> archives = ListTermArchives(place);
  if (archives.empty()) return "<p>В архиве курса пока нет ни одного семестра.</p>\n";
  std::string table =
      "<table class=\"archives\">\n<thead><tr><th scope=\"col\">Папка архива</th>"
      "<th scope=\"col\">Новый семестр начат</th><th scope=\"col\">Студентов</th></tr></thead>\n"
      "<tbody>\n";
  for (const TermArchive& archive : archives) {
    table += "<tr><td>" + HtmlEscaped(std::string(kArchiveFolderName) + "/" + archive.name) +
             "</td><td>" + HtmlEscaped(ShownJournalTime(archive.startedUtc, zone)) + "</td><td>" +
             (archive.named ? std::to_string(*archive.named) : std::string("не читается")) +
             "</td></tr>\n";
  }
  return table + "</tbody>\n</table>\n";
}

std::string TermSection(const CoursePrefix& course, const CourseZone& zone,
                        const RegisterPlace& place, std::string_view formToken,
                        const std::optional<ClassNote>& note) {
  return "<section aria-labelledby=\"term-heading\">\n<h2 id=\"term-heading\">Новый семестр</h2>\n"
         "<p>Список группы — CSV в UTF-8 с заголовком <code>group,number,name</code>, как для "
         "команды <code>ortan-register init</code>. Журнал студентов, журнал проверок и файл "
         "кодов доступа прежнего семестра переносятся в новую папку архива курса, ничего не "
         "удаляется; новый журнал получает студентов списка без проверок. Коды доступа им "
         "выдаются заново на странице «Коды доступа».</p>\n" +
         NoteBeside(ClassForm::Term, note) + "<form method=\"post\" action=\"" +
         HtmlEscaped(course.Of(kNewTermPath)) + "\">\n" + Hidden(formToken) +
         "<p><label for=\"class-list\">Список группы</label>\n"
         "<textarea id=\"class-list\" name=\"list\" rows=\"12\" cols=\"60\" required>\n" +
         TextareaText(Draft(ClassForm::Term, note).classList) +
         "</textarea></p>\n<p><button type=\"submit\">Начать новый семестр</button></p>\n"
         "</form>\n<h3>Архив курса</h3>\n" +
         ArchivesTable(zone, place) + "</section>\n";
}

std::string StudentSection(const CoursePrefix& course, std::string_view formToken,
                           const std::optional<ClassNote>& note) {
  const ClassNote& draft = Draft(ClassForm::Student, note);
  const auto checked = [](bool on) { return on ? std::string(" checked") : std::string(); };
  return "<section aria-labelledby=\"student-heading\">\n<h2 id=\"student-heading\">Студент</h2>\n"
         "<p>Добавить студента на свободное место или исправить имя на занятом. Имя хранится в "
         "кодировке Windows-1251, не длиннее " +
         std::to_string(kNameCapacity) + " символов; проверки места не меняются.</p>\n" +
         NoteBeside(ClassForm::Student, note) + "<form method=\"post\" action=\"" +
         HtmlEscaped(course.Of("/instructor/student")) + "\">\n" + Hidden(formToken) +
         PlaceFields("student", draft) +
         "<p><label for=\"student-name\">Фамилия и инициалы</label>\n"
         "<input id=\"student-name\" name=\"name\" type=\"text\" value=\"" +
         HtmlEscaped(draft.name) +
         "\" required></p>\n<fieldset>\n<legend>Что сделать</legend>\n"
         "<p><input type=\"radio\" id=\"student-add\" name=\"change\" value=\"add\"" +
         checked(!draft.rename) +
         "><label for=\"student-add\">добавить на свободное место</label></p>\n"
         "<p><input type=\"radio\" id=\"student-rename\" name=\"change\" value=\"rename\"" +
         checked(draft.rename) +
         "><label for=\"student-rename\">переименовать</label></p>\n</fieldset>\n"
         "<p><button type=\"submit\">Записать</button></p>\n</form>\n</section>\n";
}

std::string DelaySection(const CoursePrefix& course, std::string_view formToken,
                         const std::optional<ClassNote>& note) {
  return "<section aria-labelledby=\"delay-heading\">\n<h2 id=\"delay-heading\">Задержка после "
         "неверных кодов</h2>\n<p>Когда для места набрано много неверных кодов, набиравшие их "
         "ждут перед следующей попыткой. Если ждать пришлось и студенту этого места (он сам "
         "ошибся в коде), снимите задержку: с верным кодом он войдёт сразу.</p>\n" +
         NoteBeside(ClassForm::Delay, note) + "<form method=\"post\" action=\"" +
         HtmlEscaped(course.Of("/instructor/lift-delay")) + "\">\n" + Hidden(formToken) +
         PlaceFields("delay", Draft(ClassForm::Delay, note)) +
         "<p><button type=\"submit\">Снять задержку</button></p>\n</form>\n</section>\n";
}

}  // namespace

std::string ClassSection(const CoursePrefix& course, const CourseZone& zone,
                         const RegisterPlace& place, std::string_view formToken,
                         const std::optional<ClassNote>& note) {
  return "<h1>Группа и семестр</h1>\n" + TermSection(course, zone, place, formToken, note) +
         StudentSection(course, formToken, note) + DelaySection(course, formToken, note);
}

std::string PlaceName(const RegisterPlace& place, int group, int number) {
  try {
    std::ostringstream warnings;
    const RegisterProgress progress = ReadRegisterProgress(place.file, BuildKeyTable(place.keySeed),
                                                           group, warnings, kPagesLanguage);
    for (const PlaceProgress& named : progress.places) {
      if (named.number == number) return named.name;
    }
  } catch (const ToolFailure&) {
  }
  return {};
}

std::optional<std::pair<int, int>> FormPlace(const FormFields& fields) {
  const auto group = fields.One("group");
  const auto number = fields.One("number");
  const auto g = group ? WholeNumberIn(*group, 1, kGroupCount) : std::nullopt;
  const auto n = number ? WholeNumberIn(*number, 1, kPlacesPerGroup) : std::nullopt;
  if (!g || !n) return std::nullopt;
  return std::pair(*g, *n);
}

std::string PlaceText(int group, int number) {
  return "группа " + std::to_string(group) + ", № " + std::to_string(number);
}

std::string PlaceQuery(int group, int number) {
  return "&group=" + std::to_string(group) + "&number=" + std::to_string(number);
}

std::string NameRefusalText(const NameRefusal& refusal) {
  switch (refusal.fault) {
    case StudentNameFault::Empty:
      return "Имя пустое.";
    case StudentNameFault::NotStorable:
      return "Символ «" + refusal.character +
             "» нельзя сохранить в кодировке Windows-1251, в которой журнал хранит имена.";
    case StudentNameFault::ControlCharacter:
      return "Имя содержит управляющий символ " + refusal.character + ".";
    case StudentNameFault::TooLong:
      return "В имени " + std::to_string(refusal.length) + " символов, а помещается не больше " +
             std::to_string(kNameCapacity) + ".";
  }
  return {};
}

std::optional<ClassNote> ConfirmationOf(const std::optional<FormFields>& query,
                                        const RegisterPlace& place) {
  if (!query) return std::nullopt;
  const auto done = query->One("done");
  if (!done) return std::nullopt;
  if (*done == "term") {
    const std::string archive = query->One("archive").value_or("");
    return ClassNote{.form = ClassForm::Term,
                     .text = archive.empty()
                                 ? "Новый семестр начат."
                                 : "Новый семестр начат; прежний семестр — в папке " +
                                       std::string(kArchiveFolderName) + "/" + archive + "."};
  }
  const auto at = FormPlace(*query);
  if (!at) return std::nullopt;
  const auto [group, number] = *at;
  if (*done == "added" || *done == "renamed") {
    return ClassNote{
        .form = ClassForm::Student,
        .text = std::string(*done == "added" ? "Студент добавлен: " : "Имя исправлено: ") +
                PlaceText(group, number) + " — " + PlaceName(place, group, number)};
  }
  if (*done == "lifted") {
    return ClassNote{.form = ClassForm::Delay,
                     .text = query->One("had") == "1"
                                 ? "Задержка снята: " + PlaceText(group, number) +
                                       " — студент с верным кодом войдёт сразу."
                                 : "Задержки не было (" + PlaceText(group, number) +
                                       "); счёт неверных кодов места обнулён."};
  }
  return std::nullopt;
}

}  // namespace ortan
