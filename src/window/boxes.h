#pragma once

#include <string>

#include "window/deadline.h"

namespace ortan {

enum class BoxIcon { None, Information, Error };
enum class BoxButtons { Ok, YesNo };
// How a box was left: by one of its buttons, or by its close box without a button.
enum class BoxAnswer { Ok, Yes, No, Closed };

// A modal message box as the window shows it; each front end renders it with its own box.
// Enter presses the default button, Esc the escape button. Unless said otherwise a box has no
// icon and a single OK button.
struct Box {
  std::string title;
  std::string text;
  // A second line under the text, in a smaller face: the technical cause of a fault, for whoever
  // mends it; empty for most boxes.
  std::string detail{};
  BoxIcon icon = BoxIcon::None;
  BoxButtons buttons = BoxButtons::Ok;
  BoxAnswer defaultButton = BoxAnswer::Ok;
  BoxAnswer escapeButton = BoxAnswer::Ok;
};

// "Исходные данные введены верно?" with Yes (default) and No (Esc).
Box ConfirmInputBox();
// "Файл Spisok.dat отсутствует, создайте его" with OK.
Box MissingRegisterBox();
// "Тема отсутствует" with OK.
Box MissingTopicBox();
// "Число попыток проверки больше 12" with OK.
Box RefusedBox();
// "Журнал проверок недоступен: проверка не выполнена. Сообщите преподавателю." with OK: the
// check's journal line could not be written, so the check was not made.
Box JournalUnavailableBox();
// "Срок сдачи темы истёк DD.MM.YYYY HH:MM." with OK: the course refuses checks after a topic's
// deadline, and nothing was checked.
Box LateBox(const WallTime& deadline);
// A failure that ended a handler, with the failure's message, as the default error box shows it.
Box ErrorBox(const std::string& message);

}  // namespace ortan
