/*
 * Builds the main window at fixed design coordinates and ties its buttons and fields to their
 * handlers. The constructor sets the order: controls, tab order, connections, then FormCreate,
 * which therefore finds everything in place. After that the window moves between two states,
 * identification and answering, which are held in nothing but the enabled flags of Button2,
 * Button3 and Button4. Resizing moves only the panels and backgrounds, through LayOutPanels.
 */
#include "shell/form1.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "shell/about_box.h"
#include "shell/design.h"
#include "shell/gradient_background.h"
#include "shell/panel.h"
#include "shell/program_icon.h"
#include "shell/raised_label.h"

namespace ortan {

namespace {

constexpr int kClientWidth = 688;
constexpr int kClientHeight = 409;
constexpr int kTopPanelHeight = 33;
constexpr int kRightPanelWidth = 215;

// Hands the control back with its own type, so the Make functions can create, set up and return it
// in one expression. The control belongs to the parent it was created with, and Qt deletes it with
// that parent.
template <class Control>
Control* Named(Control* control, const char* name, QRect geometry, const QFont& font) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(geometry);
  control->setFont(font);
  return control;
}

QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry, const QString& caption,
                        int fontHeight) {
  return Named(new QPushButton(caption, parent), name, geometry, DesignFont(fontHeight, true));
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect geometry, const QString& text,
                    int fontHeight) {
  return Named(new QLineEdit(text, parent), name, geometry, DesignFont(fontHeight, true));
}

RaisedLabel* MakeRaisedLabel(QWidget* parent, const char* name, QRect geometry,
                             const QString& caption, int fontHeight) {
  return Named(new RaisedLabel(parent, caption), name, geometry, DesignFont(fontHeight, true));
}

// Verdict labels: white behind the text, sized to it.
QLabel* MakeVerdictLabel(QWidget* parent, const char* name, QPoint position) {
  // The 10 by 24 size is only a start; SetVerdictLabel fits the label to each text.
  auto* label =
      Named(new QLabel(parent), name, QRect(position, QSize(10, 24)), DesignFont(19, false));
  // A label does not paint its own background by default; without this the white set below would
  // not show.
  label->setAutoFillBackground(true);
  QPalette colours = label->palette();
  colours.setColor(QPalette::Window, Qt::white);
  label->setPalette(colours);
  return label;
}

}  // namespace

// The form keeps a reference to dialogs and does not own it, so dialogs must outlive the form's
// handlers.
TForm1::TForm1(Dialogs& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("ОРТАН5"));
  setWindowIcon(ProgramIcon());
  setFont(DesignFont(11, false));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kButtonFace);
  setPalette(colours);
  // The window is still hidden, and Qt holds its resize event back until it is shown, so
  // LayOutPanels is not reached while the panels do not yet exist.
  resize(kClientWidth, kClientHeight);
  // Centres the window in the part of the primary screen that task bars leave free. With 1920
  // pixels of free width the left edge is at 960 - 344 = 616.
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                  QGuiApplication::primaryScreen()->availableGeometry()));

  CreateControls();
  SetTabOrder();
  // Connected after CreateControls, so the starting texts of the fields set off no change handler.
  ConnectHandlers();
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
  Panel1 = new Panel(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel2 = new Panel(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  abcBackground1 = new GradientBackground(Panel1);
  abcBackground1->setObjectName(QStringLiteral("abcBackground1"));
  // Made before the other children of Panel2: later siblings lie on top, and this background fills
  // the panel inside its border, so made last it would cover them.
  abcBackground2 = new GradientBackground(Panel2);
  abcBackground2->setObjectName(QStringLiteral("abcBackground2"));
  Panel3 = new Panel(Panel1);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  // Called directly because no resize event has arrived yet; it gives the panels their first
  // geometry.
  LayOutPanels();

  // Coordinates are relative to Panel3. Button5 covers columns 0 to 136, so Button1, which starts
  // at 136, shares one column with it and, being made later, lies on top there.
  Button5 = MakeButton(Panel3, "Button5", {0, 0, 137, 33}, QStringLiteral("О программе"), 16);
  Button1 = MakeButton(Panel3, "Button1", {136, 0, 81, 33}, QStringLiteral("ВЫХОД"), 15);

  // From here on positions are relative to Panel2, which starts below the top panel: Edit1 at 56
  // stands at 33 + 56 = 89 in the window.
  QWidget* p = Panel2;
  abcRotLabel5 =
      MakeRaisedLabel(p, "abcRotLabel5", {229, 9, 176, 23}, QStringLiteral("ИСХОДНЫЕ ДАННЫЕ"), 16);
  abcRotLabel1 = MakeRaisedLabel(p, "abcRotLabel1", {41, 35, 63, 22}, QStringLiteral("ГРУППА"), 15);
  abcRotLabel2 = MakeRaisedLabel(p, "abcRotLabel2", {131, 35, 60, 22}, QStringLiteral("НОМЕР"), 15);
  abcRotLabel3 = MakeRaisedLabel(p, "abcRotLabel3", {225, 35, 46, 22}, QStringLiteral("ТЕМА"), 15);
  abcRotLabel4 = MakeRaisedLabel(p, "abcRotLabel4", {357, 35, 278, 22},
                                 QStringLiteral("ФАМИЛИЯ И ИНИЦИАЛЫ СТУДЕНТА"), 15);
  Edit1 = MakeEdit(p, "Edit1", {48, 56, 49, 28}, QStringLiteral("1"), 16);
  Edit2 = MakeEdit(p, "Edit2", {136, 56, 49, 28}, QStringLiteral("1"), 16);
  Edit3 = MakeEdit(p, "Edit3", {224, 56, 49, 28}, QStringLiteral("1"), 16);
  Edit4 = MakeEdit(p, "Edit4", {336, 56, 297, 28}, QString(), 16);
  // Read-only stops typing but not setText, so code can still fill the field in.
  Edit4->setReadOnly(true);
  Button2 =
      MakeButton(p, "Button2", {192, 96, 281, 33}, QStringLiteral("ПРОВЕРКА ИСХОДНЫХ ДАННЫХ"), 15);
  abcRotLabel6 =
      MakeRaisedLabel(p, "abcRotLabel6", {279, 138, 74, 23}, QStringLiteral("ОТВЕТЫ"), 16);
  // Numbers run down the left column and then down the right, the same order as Edit5 to Edit10
  // and Label1 to Label6.
  abcRotLabel7 = MakeRaisedLabel(p, "abcRotLabel7", {13, 173, 17, 31}, QStringLiteral("1"), 23);
  abcRotLabel8 = MakeRaisedLabel(p, "abcRotLabel8", {13, 222, 16, 28}, QStringLiteral("2"), 21);
  abcRotLabel9 = MakeRaisedLabel(p, "abcRotLabel9", {13, 270, 16, 28}, QStringLiteral("3"), 21);
  abcRotLabel10 = MakeRaisedLabel(p, "abcRotLabel10", {340, 174, 16, 28}, QStringLiteral("4"), 21);
  abcRotLabel11 = MakeRaisedLabel(p, "abcRotLabel11", {340, 222, 16, 28}, QStringLiteral("5"), 21);
  abcRotLabel12 = MakeRaisedLabel(p, "abcRotLabel12", {340, 270, 16, 28}, QStringLiteral("6"), 21);
  Edit5 = MakeEdit(p, "Edit5", {48, 176, 113, 34}, QString(), 23);
  Button3 = MakeButton(p, "Button3", {176, 328, 201, 33}, QStringLiteral("ПРОВЕРКА ОТВЕТОВ"), 15);
  Edit6 = MakeEdit(p, "Edit6", {48, 224, 113, 34}, QString(), 23);
  Edit7 = MakeEdit(p, "Edit7", {48, 272, 113, 34}, QString(), 23);
  Edit8 = MakeEdit(p, "Edit8", {368, 176, 113, 34}, QString(), 23);
  Edit9 = MakeEdit(p, "Edit9", {368, 224, 113, 34}, QString(), 23);
  Edit10 = MakeEdit(p, "Edit10", {368, 272, 113, 34}, QString(), 23);
  Label1 = MakeVerdictLabel(p, "Label1", {176, 184});
  Label2 = MakeVerdictLabel(p, "Label2", {176, 232});
  Label3 = MakeVerdictLabel(p, "Label3", {176, 280});
  Label4 = MakeVerdictLabel(p, "Label4", {488, 184});
  Label5 = MakeVerdictLabel(p, "Label5", {488, 232});
  Label6 = MakeVerdictLabel(p, "Label6", {488, 280});
  Button4 = MakeButton(p, "Button4", {376, 328, 113, 33}, QStringLiteral("ОТМЕНА"), 15);
}

// Panel1 before Panel2; within Panel1 the exit button before the about button.
void TForm1::SetTabOrder() {
  // The loop links neighbours, so 15 controls make 14 pairs and the position in this array is the
  // whole tab order. Button3 comes straight after Edit5, as in the array, not after the last
  // answer field.
  QWidget* const order[] = {Button1, Button5, Edit1, Edit2, Edit3, Edit4,  Button2, Edit5,
                            Button3, Edit6,   Edit7, Edit8, Edit9, Edit10, Button4};
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  // Typing starts in the group field, although Button1 comes first in the tab order.
  Edit1->setFocus();
}

void TForm1::ConnectHandlers() {
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
  // textChanged also fires when code calls setText, unlike textEdited, so a handler that changes
  // its own field is entered again. Edit4 has no handler.
  connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
  connect(Edit2, &QLineEdit::textChanged, this, &TForm1::Edit2Change);
  connect(Edit3, &QLineEdit::textChanged, this, &TForm1::Edit3Change);
  connect(Edit5, &QLineEdit::textChanged, this, &TForm1::Edit5Change);
  connect(Edit6, &QLineEdit::textChanged, this, &TForm1::Edit6Change);
  connect(Edit7, &QLineEdit::textChanged, this, &TForm1::Edit7Change);
  connect(Edit8, &QLineEdit::textChanged, this, &TForm1::Edit8Change);
  connect(Edit9, &QLineEdit::textChanged, this, &TForm1::Edit9Change);
  connect(Edit10, &QLineEdit::textChanged, this, &TForm1::Edit10Change);
}

// Only the panels and the backgrounds follow the window's size; Panel3 keeps to the right edge.
void TForm1::LayOutPanels() {
  // At the design size of 688 by 409, Panel2 gets 409 - 33 = 376 rows. Panel3 starts at 688 - 1 -
  // 215 = 472, and abcBackground1 is 688 - 2 - 215 = 471 wide from column 1, so it ends at 471,
  // right beside Panel3. The ones and twos leave a one-pixel border inside each panel.
  const int w = width();
  const int h = height();
  Panel1->setGeometry(0, 0, w, kTopPanelHeight);
  Panel2->setGeometry(0, kTopPanelHeight, w, h - kTopPanelHeight);
  Panel3->setGeometry(w - 1 - kRightPanelWidth, 1, kRightPanelWidth, kTopPanelHeight - 2);
  abcBackground1->setGeometry(1, 1, w - 2 - kRightPanelWidth, kTopPanelHeight - 2);
  abcBackground2->setGeometry(1, 1, w - 2, h - kTopPanelHeight - 2);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOutPanels();
}

// Index i here and in VerdictLabels means the same answer: 0 is Edit5 with Label1, 5 is Edit10
// with Label6. Changing the order of one means changing the other.
std::array<QLineEdit*, kAnswerCount> TForm1::AnswerFields() const {
  return {Edit5, Edit6, Edit7, Edit8, Edit9, Edit10};
}

std::array<QLabel*, kAnswerCount> TForm1::VerdictLabels() const {
  return {Label1, Label2, Label3, Label4, Label5, Label6};
}

// Sets the three buttons only; the texts in the fields and the verdict labels stay as they are.
void TForm1::EnterIdentificationState() {
  Button2->setEnabled(true);
  Button3->setEnabled(false);
  Button4->setEnabled(false);
}

// The exact reverse of the identification state: with Button2 off, a new check-in has to wait
// until the window leaves this state.
void TForm1::EnterAnsweringState() {
  Button2->setEnabled(false);
  Button3->setEnabled(true);
  Button4->setEnabled(true);
}

// i must be 0 to 5, as the array is indexed without a check.
void TForm1::SetVerdictLabel(int i, const QString& text) {
  QLabel* label = VerdictLabels()[static_cast<std::size_t>(i)];
  label->setText(text);
  // Must follow setText, since the new size is taken from the text now in the label.
  label->adjustSize();
  // An empty label leaves no white mark behind.
  if (text.isEmpty()) label->resize(0, label->height());
}

void TForm1::ReportFailure(const std::exception& failure) {
  // The message is decoded as UTF-8, so exceptions shown here must carry UTF-8 text.
  dialogs_.Error(QString::fromUtf8(failure.what()));
}

void TForm1::Button1Click() {
  // quit has no effect before the message loop runs, so the request is also kept in a flag;
  // RunChecker asks for it after creating the window and then returns without starting the loop.
  terminationRequested_ = true;
  QCoreApplication::quit();
}

// Only the state changes: what was typed stays in the fields.
void TForm1::Button4Click() {
  EnterIdentificationState();
}

void TForm1::Button5Click() {
  // Without an about box set, the button does nothing.
  if (aboutBox_ == nullptr) return;
  aboutBox_->show();
  // show changes nothing for a box that is already open, so raise and activateWindow bring it back
  // from behind other windows.
  aboutBox_->raise();
  aboutBox_->activateWindow();
}

}  // namespace ortan
