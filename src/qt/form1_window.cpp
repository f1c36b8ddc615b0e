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

constexpr int kClientWidth = 688;
constexpr int kClientHeight = 409;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Form1Window::Form1Window(BoxShower showBox, QWidget* parent)
    : QWidget(parent), showBox_(std::move(showBox)), form_(*this) {
  if (!showBox_) showBox_ = [](const Box& box) { return ShowMessageBox(box, nullptr); };
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("ОРТАН5"));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kButtonFace);
  setPalette(colours);
  resize(kClientWidth, kClientHeight);
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                  QGuiApplication::primaryScreen()->availableGeometry()));

  CreateControls();
  // The form's own font comes after the controls, which all have fonts of their own: a line edit
  // lays out its text while it is being made, in the font it finds, and the form's is one that
  // nothing on the window shows at start.
  setFont(DesignFont(11, false));
  for (int c = 0; c < kControlCount; ++c) {
    controls_[static_cast<std::size_t>(c)] =
        findChild<QWidget*>(FromUtf8(ControlName(static_cast<Control>(c))));
  }
  SetTabOrder();
  ConnectHandlers();
  form_.FormCreate();
}

Form1Window::~Form1Window() = default;

void Form1Window::ConnectHandlers() {
  const auto forward = [this](auto* control, auto signal, void (TForm1::*handler)()) {
    connect(control, signal, this, [this, handler] { (form_.*handler)(); });
  };
  forward(exitButton, &QPushButton::clicked, &TForm1::Button1Click);
  forward(checkInButton, &QPushButton::clicked, &TForm1::Button2Click);
  forward(groupField, &QLineEdit::textChanged, &TForm1::Edit1Change);
  forward(numberField, &QLineEdit::textChanged, &TForm1::Edit2Change);
  forward(topicField, &QLineEdit::textChanged, &TForm1::Edit3Change);
  forward(checkButton, &QPushButton::clicked, &TForm1::Button3Click);
  forward(answerFields[0], &QLineEdit::textChanged, &TForm1::Edit5Change);
  forward(answerFields[1], &QLineEdit::textChanged, &TForm1::Edit6Change);
  forward(answerFields[2], &QLineEdit::textChanged, &TForm1::Edit7Change);
  forward(answerFields[3], &QLineEdit::textChanged, &TForm1::Edit8Change);
  forward(answerFields[4], &QLineEdit::textChanged, &TForm1::Edit9Change);
  forward(answerFields[5], &QLineEdit::textChanged, &TForm1::Edit10Change);
  forward(cancelButton, &QPushButton::clicked, &TForm1::Button4Click);
  forward(aboutButton, &QPushButton::clicked, &TForm1::Button5Click);
}

QWidget* Form1Window::Widget(Control control) const {
  return controls_[static_cast<std::size_t>(control)];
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
