// The window's controls, their places, fonts and tab order.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "qt/design.h"
#include "qt/form1_window.h"
#include "qt/gradient_background.h"
#include "qt/panel.h"
#include "qt/raised_label.h"

namespace ortan {

namespace {

constexpr int kTopPanelHeight = 33;
constexpr int kRightPanelWidth = 215;

template <class ControlWidget>
ControlWidget* Named(ControlWidget* control, const char* name, QRect geometry, const QFont& font) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(geometry);
  control->setFont(font);
  return control;
}

QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry, const QString& caption,
                        int fontHeight) {
  return Named(new QPushButton(caption, parent), name, geometry, DesignFont(fontHeight, true));
}

// The text comes after the font, so that it is laid out in its own font only.
QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect geometry, const QString& text,
                    int fontHeight) {
  auto* edit = Named(new QLineEdit(parent), name, geometry, DesignFont(fontHeight, true));
  edit->setText(text);
  return edit;
}

RaisedLabel* MakeRaisedLabel(QWidget* parent, const char* name, QRect geometry,
                             const QString& caption, int fontHeight) {
  return Named(new RaisedLabel(parent, caption), name, geometry, DesignFont(fontHeight, true));
}

// Verdict labels: white behind the text, sized to it.
QLabel* MakeVerdictLabel(QWidget* parent, const char* name, QPoint position) {
  auto* label =
      Named(new QLabel(parent), name, QRect(position, QSize(10, 24)), DesignFont(19, false));
  label->setAutoFillBackground(true);
  QPalette colours = label->palette();
  colours.setColor(QPalette::Window, Qt::white);
  label->setPalette(colours);
  return label;
}

Panel* MakePanel(QWidget* parent, const char* name) {
  auto* panel = new Panel(parent);
  panel->setObjectName(QString::fromLatin1(name));
  return panel;
}

GradientBackground* MakeBackground(QWidget* parent, const char* name) {
  auto* background = new GradientBackground(parent);
  background->setObjectName(QString::fromLatin1(name));
  return background;
}

}  // namespace

void Form1Window::CreateControls() {
  topPanel = MakePanel(this, "Panel1");
  mainPanel = MakePanel(this, "Panel2");
  topBackground = MakeBackground(topPanel, "abcBackground1");
  mainBackground = MakeBackground(mainPanel, "abcBackground2");
  buttonPanel = MakePanel(topPanel, "Panel3");
  LayOutPanels();

  aboutButton =
      MakeButton(buttonPanel, "Button5", {0, 0, 137, 33}, QStringLiteral("О программе"), 16);
  exitButton = MakeButton(buttonPanel, "Button1", {136, 0, 81, 33}, QStringLiteral("ВЫХОД"), 15);

  QWidget* p = mainPanel;
  inputHeading =
      MakeRaisedLabel(p, "abcRotLabel5", {229, 9, 176, 23}, QStringLiteral("ИСХОДНЫЕ ДАННЫЕ"), 16);
  groupHeading = MakeRaisedLabel(p, "abcRotLabel1", {41, 35, 63, 22}, QStringLiteral("ГРУППА"), 15);
  numberHeading =
      MakeRaisedLabel(p, "abcRotLabel2", {131, 35, 60, 22}, QStringLiteral("НОМЕР"), 15);
  topicHeading = MakeRaisedLabel(p, "abcRotLabel3", {225, 35, 46, 22}, QStringLiteral("ТЕМА"), 15);
  nameHeading = MakeRaisedLabel(p, "abcRotLabel4", {357, 35, 278, 22},
                                QStringLiteral("ФАМИЛИЯ И ИНИЦИАЛЫ СТУДЕНТА"), 15);
  groupField = MakeEdit(p, "Edit1", {48, 56, 49, 28}, QStringLiteral("1"), 16);
  numberField = MakeEdit(p, "Edit2", {136, 56, 49, 28}, QStringLiteral("1"), 16);
  topicField = MakeEdit(p, "Edit3", {224, 56, 49, 28}, QStringLiteral("1"), 16);
  nameField = MakeEdit(p, "Edit4", {336, 56, 297, 28}, QString(), 16);
  checkInButton =
      MakeButton(p, "Button2", {192, 96, 281, 33}, QStringLiteral("ПРОВЕРКА ИСХОДНЫХ ДАННЫХ"), 15);
  answersHeading =
      MakeRaisedLabel(p, "abcRotLabel6", {279, 138, 74, 23}, QStringLiteral("ОТВЕТЫ"), 16);
  answerNumbers = {
      MakeRaisedLabel(p, "abcRotLabel7", {13, 173, 17, 31}, QStringLiteral("1"), 23),
      MakeRaisedLabel(p, "abcRotLabel8", {13, 222, 16, 28}, QStringLiteral("2"), 21),
      MakeRaisedLabel(p, "abcRotLabel9", {13, 270, 16, 28}, QStringLiteral("3"), 21),
      MakeRaisedLabel(p, "abcRotLabel10", {340, 174, 16, 28}, QStringLiteral("4"), 21),
      MakeRaisedLabel(p, "abcRotLabel11", {340, 222, 16, 28}, QStringLiteral("5"), 21),
      MakeRaisedLabel(p, "abcRotLabel12", {340, 270, 16, 28}, QStringLiteral("6"), 21),
  };
  answerFields[0] = MakeEdit(p, "Edit5", {48, 176, 113, 34}, QString(), 23);
  checkButton =
      MakeButton(p, "Button3", {176, 328, 201, 33}, QStringLiteral("ПРОВЕРКА ОТВЕТОВ"), 15);
  answerFields[1] = MakeEdit(p, "Edit6", {48, 224, 113, 34}, QString(), 23);
  answerFields[2] = MakeEdit(p, "Edit7", {48, 272, 113, 34}, QString(), 23);
  answerFields[3] = MakeEdit(p, "Edit8", {368, 176, 113, 34}, QString(), 23);
  answerFields[4] = MakeEdit(p, "Edit9", {368, 224, 113, 34}, QString(), 23);
  answerFields[5] = MakeEdit(p, "Edit10", {368, 272, 113, 34}, QString(), 23);
  verdictLabels = {
      MakeVerdictLabel(p, "Label1", {176, 184}), MakeVerdictLabel(p, "Label2", {176, 232}),
      MakeVerdictLabel(p, "Label3", {176, 280}), MakeVerdictLabel(p, "Label4", {488, 184}),
      MakeVerdictLabel(p, "Label5", {488, 232}), MakeVerdictLabel(p, "Label6", {488, 280}),
  };
  cancelButton = MakeButton(p, "Button4", {376, 328, 113, 33}, QStringLiteral("ОТМЕНА"), 15);
}

// Panel1 before Panel2; within Panel1 the exit button before the about button; the check button
// between answer fields 1 and 2.
void Form1Window::SetTabOrder() {
  QWidget* const order[] = {exitButton,      aboutButton,     groupField,      numberField,
                            topicField,      nameField,       checkInButton,   answerFields[0],
                            checkButton,     answerFields[1], answerFields[2], answerFields[3],
                            answerFields[4], answerFields[5], cancelButton};
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  groupField->setFocus();
}

// Only the panels and the backgrounds follow the window's size; Panel3 keeps to the right edge.
void Form1Window::LayOutPanels() {
  const int w = width();
  const int h = height();
  topPanel->setGeometry(0, 0, w, kTopPanelHeight);
  mainPanel->setGeometry(0, kTopPanelHeight, w, h - kTopPanelHeight);
  buttonPanel->setGeometry(w - 1 - kRightPanelWidth, 1, kRightPanelWidth, kTopPanelHeight - 2);
  topBackground->setGeometry(1, 1, w - 2 - kRightPanelWidth, kTopPanelHeight - 2);
  mainBackground->setGeometry(1, 1, w - 2, h - kTopPanelHeight - 2);
}

void Form1Window::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOutPanels();
}

}  // namespace ortan
