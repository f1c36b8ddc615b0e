/*
 * Builds the program's message boxes and turns the way each was dismissed into the answer its
 * caller needs. The Make functions return configured boxes that have not been shown, and
 * MessageBoxDialogs runs them modally and destroys them afterwards. The shared box class reports
 * its close box as no button at all, which lets two of the questions have a separate Closed
 * answer.
 */
#include "shell/message_boxes.h"

#include <QCloseEvent>

namespace ortan {

MessageBox::MessageBox(Icon icon, const QString& title, const QString& text,
                       StandardButtons buttons, StandardButton defaultAndEscape, QWidget* parent)
    : QMessageBox(icon, title, text, buttons, parent) {
  // Qt would otherwise guess the format, and a message containing something like a tag could be
  // displayed as rich text instead of literally.
  setTextFormat(Qt::PlainText);
  setDefaultButton(defaultAndEscape);
  setEscapeButton(defaultAndEscape);
}

// QMessageBox's own handler would answer with the escape button. Ending the dialog with NoButton
// makes exec() return a value that no real button has.
void MessageBox::closeEvent(QCloseEvent* event) {
  event->accept();
  done(NoButton);
}

std::unique_ptr<MessageBox> MakeConfirmInputBox(QWidget* parent) {
  auto box =
      std::make_unique<MessageBox>(QMessageBox::Information, QStringLiteral("Information"),
                                   QStringLiteral("Исходные данные введены верно?"),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, parent);
  // The constructor made Yes both the default and the escape button. Replacing the second gives
  // three distinct results: Enter means Yes, Esc means No, and the close box gives NoButton.
  box->setEscapeButton(QMessageBox::No);
  return box;
}

std::unique_ptr<MessageBox> MakeMissingRegisterBox(QWidget* parent) {
  return std::make_unique<MessageBox>(QMessageBox::Information, QStringLiteral("Information"),
                                      QStringLiteral("Файл Spisok.dat отсутствует, создайте его"),
                                      QMessageBox::Ok, QMessageBox::Ok, parent);
}

std::unique_ptr<MessageBox> MakeMissingTopicBox(QWidget* parent) {
  return std::make_unique<MessageBox>(QMessageBox::NoIcon, QStringLiteral("Ошибка"),
                                      QStringLiteral("Тема отсутствует"), QMessageBox::Ok,
                                      QMessageBox::Ok, parent);
}

std::unique_ptr<MessageBox> MakeRefusedBox(QWidget* parent) {
  return std::make_unique<MessageBox>(
      QMessageBox::NoIcon, QStringLiteral("Проверка ответов запрещена"),
      QStringLiteral("Число попыток проверки больше 12"), QMessageBox::Ok, QMessageBox::Ok, parent);
}

std::unique_ptr<MessageBox> MakeErrorBox(const QString& message, QWidget* parent) {
  return std::make_unique<MessageBox>(QMessageBox::Critical, QStringLiteral("Error"), message,
                                      QMessageBox::Ok, QMessageBox::Ok, parent);
}

Confirmation MessageBoxDialogs::ConfirmInput() {
  // The temporary box is destroyed as soon as exec() has given its value, before a case is chosen.
  switch (MakeConfirmInputBox(parent_)->exec()) {
    case QMessageBox::Yes:
      return Confirmation::Yes;
    case QMessageBox::No:
      return Confirmation::No;
    // NoButton from the close box lands here and stays distinct from No, because the check-in goes
    // on after Closed but stops after No.
    default:
      return Confirmation::Closed;
  }
}

MissingRegisterAnswer MessageBoxDialogs::MissingRegister() {
  // Ok is also this box's escape button, so Esc counts as Ok and only the close box gives Closed.
  return MakeMissingRegisterBox(parent_)->exec() == QMessageBox::Ok ? MissingRegisterAnswer::Ok
                                                                    : MissingRegisterAnswer::Closed;
}

void MessageBoxDialogs::MissingTopic() {
  MakeMissingTopicBox(parent_)->exec();
}

void MessageBoxDialogs::Refused() {
  MakeRefusedBox(parent_)->exec();
}

void MessageBoxDialogs::Error(const QString& message) {
  MakeErrorBox(message, parent_)->exec();
}

}  // namespace ortan
