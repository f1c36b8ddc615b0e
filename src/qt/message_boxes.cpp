#include "qt/message_boxes.h"

#include <QCloseEvent>
#include <QLabel>

#include "qt/design.h"

namespace ortan {

namespace {

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QMessageBox::Icon IconOf(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Information:
      return QMessageBox::Information;
    case BoxIcon::Error:
      return QMessageBox::Critical;
    case BoxIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(BoxButtons buttons) {
  return buttons == BoxButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
}

QMessageBox::StandardButton ButtonOf(BoxAnswer answer) {
  switch (answer) {
    case BoxAnswer::Ok:
      return QMessageBox::Ok;
    case BoxAnswer::Yes:
      return QMessageBox::Yes;
    case BoxAnswer::No:
      return QMessageBox::No;
    case BoxAnswer::Closed:
      break;
  }
  return QMessageBox::NoButton;
}

BoxAnswer AnswerOf(int result) {
  switch (result) {
    case QMessageBox::Ok:
      return BoxAnswer::Ok;
    case QMessageBox::Yes:
      return BoxAnswer::Yes;
    case QMessageBox::No:
      return BoxAnswer::No;
    default:
      return BoxAnswer::Closed;
  }
}

}  // namespace

MessageBox::MessageBox(Icon icon, const QString& title, const QString& text,
                       StandardButtons buttons, QWidget* parent)
    : QMessageBox(icon, title, text, buttons, parent) {
  setFont(DesignFont(11, false));
  // Left to itself, Qt guesses whether a text is rich text; as plain text, a "<" or "&" shows as
  // written.
  setTextFormat(Qt::PlainText);
}

void MessageBox::closeEvent(QCloseEvent* event) {
  event->accept();
  // QMessageBox's own handler would report the escape button here. Ending with NoButton makes
  // AnswerOf give Closed, while Esc still gives the escape button.
  done(NoButton);
}

std::unique_ptr<MessageBox> MakeMessageBox(const Box& box, QWidget* parent) {
  auto shown = std::make_unique<MessageBox>(IconOf(box.icon), FromUtf8(box.title),
                                            FromUtf8(box.text), ButtonsOf(box.buttons), parent);
  shown->setDefaultButton(ButtonOf(box.defaultButton));
  shown->setEscapeButton(ButtonOf(box.escapeButton));
  if (!box.detail.empty()) {
    shown->setInformativeText(FromUtf8(box.detail));
    // The second line in a smaller face than the text, shown as written.
    if (auto* line = shown->findChild<QLabel*>(kDetailLabelName)) {
      line->setTextFormat(Qt::PlainText);
      line->setFont(DesignFont(9, false));
    }
  }
  return shown;
}

BoxAnswer ShowMessageBox(const Box& box, QWidget* parent) {
  return AnswerOf(MakeMessageBox(box, parent)->exec());
}

}  // namespace ortan
