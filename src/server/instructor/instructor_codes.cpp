/*
 * Builds the page that asks for access codes and the answers to its two forms, one for a whole
 * group and one for a single student. Both answers take the same path: IssueCodes draws the codes,
 * its two caught exceptions become 503 pages, an empty result becomes a message saying why nothing
 * was drawn, and a filled list becomes the printable sheet. The sheet is built straight from the
 * returned list, because a code is shown just once, when it is issued.
 */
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
  // Shared by both forms below, so whichever one is sent carries the token.
  const std::string hidden =
      "<input type=\"hidden\" name=\"csrf\" value=\"" + HtmlEscaped(formToken) + "\">\n";
  // The group form has two submit buttons, and a browser sends the name of the one pressed: the
  // first adds no field, the second adds renew=group. Both forms name their field "group", but the
  // ids differ (group, slip-group), since an id must be unique in the page for its label to find
  // it.
  return "<h1>Коды доступа</h1>\n"
         "<p>Лист кодов доступа группы: каждому студенту свой код для проверки не из "
         "компьютерного класса.</p>\n" +
         where +
         "<p>Код показывается только один раз, когда он выдан: его хранит только листок. "
         "Напечатать код ещё раз нельзя — повторная печать выдаёт новый код, и прежний "
         "перестаёт действовать.</p>\n"
         "<form method=\"post\" action=\"" +
         HtmlEscaped(course.Of("/instructor/codes")) + "\">\n" + hidden +
         "<p><label for=\"group\">Группа</label>\n"
         "<input id=\"group\" name=\"group\" type=\"number\" min=\"1\" max=\"" +
         std::to_string(kGroupCount) +
         "\" required autofocus></p>\n<p><button type=\"submit\">Выдать коды</button> "
         "(студентам, у которых кода ещё нет)</p>\n"
         "<p><button type=\"submit\" name=\"renew\" value=\"group\">Выдать всей группе новые "
         "коды</button> (прежние коды группы перестают действовать)</p>\n</form>\n"
         "<section aria-labelledby=\"slip-heading\">\n<h2 id=\"slip-heading\">Листок одного "
         "студента</h2>\n<p>Для утерянного листка или нового студента: место получает новый код, "
         "прежний код этого места перестаёт действовать.</p>\n"
         "<form method=\"post\" action=\"" +
         HtmlEscaped(course.Of("/instructor/slip")) + "\">\n" + hidden +
         "<p><label for=\"slip-group\">Группа</label>\n"
         "<input id=\"slip-group\" name=\"group\" type=\"number\" min=\"1\" max=\"" +
         std::to_string(kGroupCount) +
         "\" required></p>\n<p><label for=\"slip-number\">Номер по списку</label>\n"
         "<input id=\"slip-number\" name=\"number\" type=\"number\" min=\"1\" max=\"" +
         std::to_string(kPlacesPerGroup) +
         "\" required></p>\n<p><button type=\"submit\">Выдать новый код</button></p>\n"
         "</form>\n</section>\n";
}

namespace {

// Whether a place of `group` already holds a code; where none does and none was issued, the group
// has no named student.
bool GroupHoldsCodes(const RegisterPlace& place, int group) {
  const AccessCodes codes = ReadAccessCodes(CodesFileFor(place.file));
  // Places are numbered from 1, so {group, 0} sorts before the group's first place. For group 3
  // whose first code is at number 5 this lands on {3, 5}; if group 3 has none, it lands on a later
  // group or on the end, which is why the group is compared too.
  const auto first = codes.lower_bound(PlaceId{group, 0});
  return first != codes.end() && first->first.group == group;
}

}  // namespace

namespace {

// The message names the file without its folder, so the server's directory layout stays out of the
// page.
HttpResponse CodesFileRefusal(const CoursePrefix& course, const RegisterPlace& place) {
  return MessagePage(course, 503, "Коды доступа",
                     "Файл кодов доступа " + PathToUtf8(CodesFileFor(place.file).filename()) +
                         " повреждён или не читается: новые коды не выданы.");
}

HttpResponse CodesBusyRefusal(const CoursePrefix& course) {
  HttpResponse busy = MessagePage(course, 503, "Коды доступа",
                                  "Файл кодов доступа сейчас меняет другая программа: "
                                  "повторите через несколько секунд.");
  // Tells a client in seconds what the text tells the reader; keep the two in step.
  busy.headers.emplace_back("Retry-After", "5");
  return busy;
}

HttpResponse SheetOf(const CoursePrefix& course, const std::vector<IssuedCode>& issued,
                     std::string_view serviceAddress) {
  // The body holds the codes in readable form, so no-store asks browsers and proxies to keep no
  // copy. The style is linked through the course's own prefix.
  return {.status = 200,
          .contentType = "text/html; charset=utf-8",
          .body = CodeSheetHtml(issued, serviceAddress, course.Of(kCodeSheetStylesheetPath)),
          .headers = {{"Cache-Control", "no-store"}}};
}

}  // namespace

// With `renewGroup` false, named places that hold a code are passed over, so an empty list has two
// possible causes, told apart below. An exception other than the two caught here goes on to the
// caller.
HttpResponse CodeSheet(const CoursePrefix& course, const RegisterPlace& place, int group,
                       std::string_view serviceAddress, const PrivateState& state, bool renewGroup,
                       const std::function<void()>& logged) {
  std::vector<IssuedCode> issued;
  try {
    // Under the codes' change lock: two sheets at once, or a sheet and the tool, keep both's codes.
    issued = IssueCodes(place.file, place.keySeed, state,
                        {.group = group, .renew = {}, .renewGroup = renewGroup}, logged);
  } catch (const CodesUnavailable&) {
    return CodesFileRefusal(course, place);
  } catch (const CodesBusy&) {
    return CodesBusyRefusal(course);
  }
  // A renewal gives a code to each named place, so an empty result already means that the group
  // has no names, and the codes file is not read again. Without renewal the file decides: codes on
  // record mean that everyone listed has one.
  if (issued.empty() && (renewGroup || !GroupHoldsCodes(place, group))) {
    return MessagePage(course, 200, "Коды доступа",
                       "В группе " + std::to_string(group) +
                           " нет ни одного студента: коды выдаются студентам из списка группы.");
  }
  if (issued.empty()) {
    return MessagePage(course, 200, "Коды доступа",
                       "В группе " + std::to_string(group) +
                           " у каждого студента из списка уже есть код. Код выдаётся один раз; "
                           "утерянный заменяет новый код — листок одного студента на странице "
                           "«Коды доступа».");
  }
  return SheetOf(course, issued, serviceAddress);
}

HttpResponse StudentSlip(const CoursePrefix& course, const RegisterPlace& place, int group,
                         int number, std::string_view serviceAddress, const PrivateState& state,
                         const std::function<void()>& logged) {
  std::vector<IssuedCode> issued;
  try {
    // `group` stays empty and `renew` names the one place, so the rest of the group keeps its
    // codes. The place's old code is replaced, not kept beside the new one.
    issued = IssueCodes(
        place.file, place.keySeed, state,
        {.group = std::nullopt, .renew = PlaceId{group, number}, .renewGroup = false}, logged);
  } catch (const CodesUnavailable&) {
    return CodesFileRefusal(course, place);
  } catch (const CodesBusy&) {
    return CodesBusyRefusal(course);
  }
  // A renewal does not pass over a place for already having a code, so nothing issued means that
  // the place has no name. This is answered with 400, unlike the group's 200, as the request named
  // a place that cannot get a code.
  if (issued.empty()) {
    return MessagePage(course, 400, "Коды доступа",
                       "Место группы " + std::to_string(group) + ", № " + std::to_string(number) +
                           " без имени: код выдаётся студенту из списка группы. Ничего не "
                           "изменено.");
  }
  return SheetOf(course, issued, serviceAddress);
}

}  // namespace ortan
