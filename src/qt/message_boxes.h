#pragma once

#include <QMessageBox>
#include <memory>

#include "window/boxes.h"

namespace ortan {

// A message box whose close box dismisses it with no button (exec() gives NoButton) instead of
// pressing its escape button, so that a box can tell Esc from its close box.
class MessageBox : public QMessageBox {
  Q_OBJECT

 public:
  MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
             QWidget* parent);

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// The label under the text that QMessageBox makes for the box's second line.
inline constexpr const char* kDetailLabelName = "qt_msgbox_informativelabel";

// The box as described, not yet shown.
std::unique_ptr<MessageBox> MakeMessageBox(const Box& box, QWidget* parent);

// Shows the box modally until it is answered.
BoxAnswer ShowMessageBox(const Box& box, QWidget* parent);

}  // namespace ortan
