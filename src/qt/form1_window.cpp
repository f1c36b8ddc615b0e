// The window as a view: construction, the view calls on the widgets and the event forwarding.
#include "qt/form1_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <utility>

#include "qt/about_box.h"
#include "qt/design.h"
#include "qt/message_boxes.h"
#include "qt/raised_label.h"

namespace ortan {

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Form1Window::Form1Window(BoxShower showBox, std::unique_ptr<RegisterAccess> access, QWidget* parent)
    : QWidget(parent), showBox_(std::move(showBox)), form_(*this, std::move(access)) {
  if (!showBox_) showBox_ = [](const Box& box) { return ShowMessageBox(box, nullptr); };
  setObjectName(FromUtf8(kForm1Name));
  setWindowTitle(FromUtf8(kForm1Title));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(kButtonFace));
  setPalette(colours);
  resize(kForm1ClientWidth, kForm1ClientHeight);
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                  QGuiApplication::primaryScreen()->availableGeometry()));

  CreateControls();
  // The form's own font comes after the controls, which all have fonts of their own: a line edit
  // lays out its text while it is being made, in the font it finds, and the form's is one that
  // nothing on the window shows at start.
  setFont(DesignFont(11, false));
  SetTabOrder();
  ConnectHandlers();
  form_.FormCreate();
}

Form1Window::~Form1Window() = default;

// A button's click or an edit field's text change runs the handler its design names.
void Form1Window::ConnectHandlers() {
  for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
    const Handler handler = kForm1Controls[i].handler;
    if (handler == nullptr) continue;
    const auto run = [this, handler] { (form_.*handler)(); };
    if (auto* button = qobject_cast<QPushButton*>(controls_[i])) {
      connect(button, &QPushButton::clicked, this, run);
    } else if (auto* edit = qobject_cast<QLineEdit*>(controls_[i])) {
      connect(edit, &QLineEdit::textChanged, this, run);
    }
  }
}

QWidget* Form1Window::Widget(Control control) const {
  return controls_[kControlDesignIndex[static_cast<std::size_t>(control)]];
}

QWidget* Form1Window::Find(std::string_view name) const {
  if (const std::size_t i = DesignIndex(name); i < controls_.size()) return controls_[i];
  for (std::size_t i = 0; i < kForm1Panels.size(); ++i) {
    if (kForm1Panels[i].name == name) return panels_[i];
  }
  return nullptr;
}

std::string Form1Window::Text(Control control) const {
  const QWidget* widget = Widget(control);
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text().toStdString();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text().toStdString();
  if (const auto* raised = qobject_cast<const RaisedLabel*>(widget)) {
    return raised->caption().toStdString();
  }
  return {};
}

void Form1Window::SetText(Control control, std::string_view text) {
  QWidget* widget = Widget(control);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    edit->setText(FromUtf8(text));
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(FromUtf8(text));
    // An empty label leaves no white mark behind.
    if (text.empty()) {
      label->resize(0, label->height());
    } else {
      label->adjustSize();
    }
  } else if (auto* raised = qobject_cast<RaisedLabel*>(widget)) {
    raised->setCaption(FromUtf8(text));
  }
}

void Form1Window::SetEnabled(Control control, bool enabled) {
  Widget(control)->setEnabled(enabled);
}

void Form1Window::SetReadOnly(Control control, bool readOnly) {
  if (auto* edit = qobject_cast<QLineEdit*>(Widget(control))) edit->setReadOnly(readOnly);
}

BoxAnswer Form1Window::ShowBox(const Box& box) {
  return showBox_(box);
}

TAboutBox* Form1Window::aboutBox() {
  if (aboutBox_ == nullptr) aboutBox_ = new TAboutBox(this);
  return aboutBox_;
}

void Form1Window::ShowAbout() {
  TAboutBox* box = aboutBox();
  box->show();
  box->raise();
  box->activateWindow();
}

// Ends a running message loop; before the loop starts, main() asks TerminationRequested().
void Form1Window::Terminate() {
  QCoreApplication::quit();
}

}  // namespace ortan
