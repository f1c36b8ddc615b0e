#include "server/instructor_codes.h"

#include "register/student_rec.h"
#include "server/instructor_html.h"

namespace ortan {

std::string CodesSection(std::string_view formToken) {
  return "<h1>Коды доступа</h1>\n"
         "<p>Лист кодов доступа группы: каждому студенту свой код для проверки не из "
         "компьютерного класса.</p>\n"
         "<form method=\"post\" action=\"/instructor/codes\">\n"
         "<input type=\"hidden\" name=\"csrf\" value=\"" +
         HtmlEscaped(formToken) +
         "\">\n<p><label for=\"group\">Группа</label>\n"
         "<input id=\"group\" name=\"group\" type=\"number\" min=\"1\" max=\"" +
         std::to_string(kGroupCount) +
         "\" required autofocus></p>\n<p><button type=\"submit\">Выдать коды</button></p>\n"
         "</form>\n";
}

HttpResponse CodeSheet(int group) {
  return MessagePage(200, "Коды доступа",
                     "Коды доступа группы " + std::to_string(group) +
                         " выдаёт команда ortan-register codes на сервере.");
}

}  // namespace ortan
