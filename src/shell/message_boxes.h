#pragma once

#include <QMessageBox>
#include <memory>

#include "shell/dialogs.h"

namespace ortan {

// A message box whose close box dismisses it with no button (exec() gives NoButton) instead of
// pressing its escape button, so that a box can tell Esc from its close box.
class MessageBox : public QMessageBox {
  Q_OBJECT

 public:
  MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
             StandardButton defaultAndEscape, QWidget* parent);

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// The boxes as configured, not yet shown.
std::unique_ptr<MessageBox> MakeConfirmInputBox(QWidget* parent);
std::unique_ptr<MessageBox> MakeMissingRegisterBox(QWidget* parent);
std::unique_ptr<MessageBox> MakeMissingTopicBox(QWidget* parent);
std::unique_ptr<MessageBox> MakeRefusedBox(QWidget* parent);
std::unique_ptr<MessageBox> MakeErrorBox(const QString& message, QWidget* parent);

// The boxes shown for real, each modal until answered.
class MessageBoxDialogs : public Dialogs {
 public:
  explicit MessageBoxDialogs(QWidget* parent = nullptr) : parent_(parent) {}

  Confirmation ConfirmInput() override;
  MissingRegisterAnswer MissingRegister() override;
  void MissingTopic() override;
  void Refused() override;
  void Error(const QString& message) override;

 private:
  QWidget* parent_;
};

}  // namespace ortan
