#include "server/instructor/instructor_codes.h"

#include "access/access_code_file.h"
#include "access/code_issue.h"
#include "access/codes_change_lock.h"
#include "instructor/code_sheet.h"
#include "platform/utf8_path.h"
#include "register/student_rec.h"
#include "server/instructor/instructor_html.h"

namespace ortan {

std::string CodesSection(const CoursePrefix& course, std::string_view formToken,
                         std::string_view publicAddress) {
  const std::string where =
      publicAddress.empty()
          ? "<p>Адрес для проверки на листках не указан: его задаёт настройка public-address "
            "в файле course.conf папки курса (или --public-address).</p>\n"
          : "<p>На листках указан адрес для проверки: " + HtmlEscaped(publicAddress) + "</p>\n";
  return "<h1>Коды доступа</h1>\n"
         "<p>Лист кодов доступа группы: каждому студенту свой код для проверки не из "
         "компьютерного класса.</p>\n" +
         where + "<form method=\"post\" action=\"" + HtmlEscaped(course.Of("/instructor/codes")) +
         "\">\n<input type=\"hidden\" name=\"csrf\" value=\"" + HtmlEscaped(formToken) +
         "\">\n<p><label for=\"group\">Группа</label>\n"
         "<input id=\"group\" name=\"group\" type=\"number\" min=\"1\" max=\"" +
         std::to_string(kGroupCount) +
         "\" required autofocus></p>\n<p><button type=\"submit\">Выдать коды</button></p>\n"
         "</form>\n";
}

namespace {

// Whether a place of `group` already holds a code; where none does and none was issued, the group
// has no named student.
bool GroupHoldsCodes(const RegisterPlace& place, int group) {
  const AccessCodes codes = ReadAccessCodes(CodesFileFor(place.file));
  const auto first = codes.lower_bound(PlaceId{group, 0});
  return first != codes.end() && first->first.group == group;
}

}  // namespace

HttpResponse CodeSheet(const CoursePrefix& course, const RegisterPlace& place, int group,
                       std::string_view serviceAddress, const PrivateState& state) {
  std::vector<IssuedCode> issued;
  try {
    // Under the codes' change lock: two sheets at once, or a sheet and the tool, keep both's codes.
    issued = IssueCodes(place.file, place.keySeed, state, {.group = group, .renew = {}});
  } catch (const CodesUnavailable& failure) {
    return MessagePage(course, 503, "Коды доступа",
                       "Файл кодов доступа " + PathToUtf8(CodesFileFor(place.file).filename()) +
                           " повреждён или не читается: новые коды не выданы.");
  } catch (const CodesBusy&) {
    HttpResponse busy = MessagePage(course, 503, "Коды доступа",
                                    "Файл кодов доступа сейчас меняет другая программа: "
                                    "повторите через несколько секунд.");
    busy.headers.emplace_back("Retry-After", "5");
    return busy;
  }
  if (issued.empty() && !GroupHoldsCodes(place, group)) {
    return MessagePage(course, 200, "Коды доступа",
                       "В группе " + std::to_string(group) +
                           " нет ни одного студента: коды выдаются студентам из списка группы.");
  }
  if (issued.empty()) {
    return MessagePage(course, 200, "Коды доступа",
                       "В группе " + std::to_string(group) +
                           " у каждого студента из списка уже есть код. Код выдаётся один раз; "
                           "утерянный заменяет команда ortan-register codes Spisok.dat --renew " +
                           std::to_string(group) + " N.");
  }
  return {.status = 200,
          .contentType = "text/html; charset=utf-8",
          .body = CodeSheetHtml(issued, serviceAddress, course.Of(kCodeSheetStylesheetPath)),
          .headers = {{"Cache-Control", "no-store"}}};
}

}  // namespace ortan
