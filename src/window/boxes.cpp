/*
 * Builds the boxes of the window by value with designated initialisers, so a field left out keeps
 * its default from Box: no icon, a single OK button, and OK for both Enter and Esc. The input
 * confirmation is the one box here that replaces the buttons.
 */
#include "window/boxes.h"

namespace ortan {

Box ConfirmInputBox() {
  return {.title = "Information",
          .text = "Исходные данные введены верно?",
          .icon = BoxIcon::Information,
          .buttons = BoxButtons::YesNo,
          .defaultButton = BoxAnswer::Yes,
          .escapeButton = BoxAnswer::No};
}

Box MissingRegisterBox() {
  return {.title = "Information",
          .text = "Файл Spisok.dat отсутствует, создайте его",
          .icon = BoxIcon::Information};
}

Box MissingTopicBox() {
  return {.title = "Ошибка", .text = "Тема отсутствует"};
}

Box RefusedBox() {
  return {.title = "Проверка ответов запрещена", .text = "Число попыток проверки больше 12"};
}

Box JournalUnavailableBox() {
  return {.title = "Information",
          .text = "Журнал проверок недоступен: проверка не выполнена. Сообщите преподавателю.",
          .icon = BoxIcon::Information};
}

// A deadline of 5 March 2027, 9:05 ends the text with "05.03.2027 09:05.".
Box LateBox(const WallTime& deadline) {
  return {.title = "Проверка ответов запрещена",
          .text = "Срок сдачи темы истёк " + WallTimeText(deadline) + "."};
}

Box ErrorBox(const std::string& message) {
  return {.title = "Error", .text = message, .icon = BoxIcon::Error};
}

}  // namespace ortan
