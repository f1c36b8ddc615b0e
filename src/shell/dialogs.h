#pragma once

#include <QString>

namespace ortan {

// How the student left the confirmation box.
enum class Confirmation { Yes, No, Closed };
// How the student left the box about the missing register.
enum class MissingRegisterAnswer { Ok, Closed };

// The window's modal boxes. The window decides what each answer means; tests answer in its place.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // "Исходные данные введены верно?"
  virtual Confirmation ConfirmInput() = 0;
  // "Файл Spisok.dat отсутствует, создайте его"
  virtual MissingRegisterAnswer MissingRegister() = 0;
  // "Тема отсутствует"
  virtual void MissingTopic() = 0;
  // "Число попыток проверки больше 12"
  virtual void Refused() = 0;
  // A failure that ended a handler, with its message.
  virtual void Error(const QString& message) = 0;
};

}  // namespace ortan
