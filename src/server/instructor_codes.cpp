/*
 * Builds the page section that asks for a group and, once a group is chosen, the sheet with that
 * group's newly issued codes. The section is plain text assembly without side effects. Producing a
 * sheet changes what is stored, so a second request for the same group normally finds nothing left
 * to issue.
 */
#include "server/instructor_codes.h"

#include <mutex>

#include "access/code_issue.h"
#include "register/key_table.h"
#include "register/register_file.h"
#include "register/student_rec.h"
#include "server/instructor_html.h"
#include "tools/code_sheet.h"

namespace ortan {

std::string CodesSection(std::string_view formToken, std::string_view publicAddress) {
  // `where` holds finished markup with the address already escaped, so it is inserted below as it
  // is.
  const std::string where =
      publicAddress.empty()
          ? "<p>Адрес для проверки на листках не указан: его задаёт настройка сервиса "
            "ORTAN_PUBLIC_ADDRESS (--public-address).</p>\n"
          : "<p>На листках указан адрес для проверки: " + HtmlEscaped(publicAddress) + "</p>\n";
  return "<h1>Коды доступа</h1>\n"
         "<p>Лист кодов доступа группы: каждому студенту свой код для проверки не из "
         "компьютерного класса.</p>\n" +
         where +
         "<form method=\"post\" action=\"/instructor/codes\">\n"
         "<input type=\"hidden\" name=\"csrf\" value=\"" +
         HtmlEscaped(formToken) +
         "\">\n<p><label for=\"group\">Группа</label>\n"
         "<input id=\"group\" name=\"group\" type=\"number\" min=\"1\" max=\"" +
         std::to_string(kGroupCount) +
         "\" required autofocus></p>\n<p><button type=\"submit\">Выдать коды</button></p>\n"
         "</form>\n";
}

HttpResponse CodeSheet(int group, std::string_view serviceAddress) {
  // Each sheet rewrites the whole codes file: two at once would lose one's codes.
  static std::mutex oneSheetAtATime;
  const std::lock_guard lock(oneSheetAtATime);
  // With `renew` empty, students who hold a code keep it, and `issued` lists only the codes made
  // by this call.
  const std::vector<IssuedCode> issued =
      IssueCodes(kRegisterFileName, KeySeedFromEnvironment(), {.group = group, .renew = {}});
  if (issued.empty()) {
    return MessagePage(200, "Коды доступа",
                       "В группе " + std::to_string(group) +
                           " у каждого студента из списка уже есть код. Код выдаётся один раз; "
                           "утерянный заменяет команда ortan-register codes Spisok.dat --renew " +
                           std::to_string(group) + " N.");
  }
  // The page shows access codes, so no-store keeps browsers and proxies from retaining a copy.
  return {.status = 200,
          .contentType = "text/html; charset=utf-8",
          .body = CodeSheetHtml(issued, serviceAddress, kCodeSheetStylesheetPath),
          .headers = {{"Cache-Control", "no-store"}}};
}

}  // namespace ortan
