#include "window/boxes.h"

namespace ortan {

Box ConfirmInputBox() {
  return {"Information",        "Исходные данные введены верно?",
          BoxIcon::Information, BoxButtons::YesNo,
          BoxAnswer::Yes,       BoxAnswer::No};
}

Box MissingRegisterBox() {
  return {"Information",        "Файл Spisok.dat отсутствует, создайте его",
          BoxIcon::Information, BoxButtons::Ok,
          BoxAnswer::Ok,        BoxAnswer::Ok};
}

Box MissingTopicBox() {
  return {"Ошибка",       "Тема отсутствует", BoxIcon::None,
          BoxButtons::Ok, BoxAnswer::Ok,      BoxAnswer::Ok};
}

Box RefusedBox() {
  return {"Проверка ответов запрещена",
          "Число попыток проверки больше 12",
          BoxIcon::None,
          BoxButtons::Ok,
          BoxAnswer::Ok,
          BoxAnswer::Ok};
}

Box ErrorBox(const std::string& message) {
  return {"Error", message, BoxIcon::Error, BoxButtons::Ok, BoxAnswer::Ok, BoxAnswer::Ok};
}

}  // namespace ortan
