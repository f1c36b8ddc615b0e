#include "qt/about_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "qt/design.h"
#include "qt/panel.h"
#include "qt/program_icon.h"

namespace ortan {

namespace {

// The box was laid out at 120 pixels per inch; the window's own coordinates are at 96.
int Scaled(int designPixels) {
  return (designPixels * 96 + 60) / 120;
}

QRect ScaledRect(int left, int top, int width, int height) {
  return {Scaled(left), Scaled(top), Scaled(width), Scaled(height)};
}

// Labels size themselves to their text from their top-left corner.
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->move(Scaled(left), Scaled(top));
  label->adjustSize();
  return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("О программе"));
  setFont(DesignFont(Scaled(14), false));
  setFixedSize(Scaled(266), Scaled(165));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kButtonFace);
  setPalette(colours);

  Panel1 = new Panel(this, Panel::Bevel::Lowered, Panel::Bevel::Raised);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(ScaledRect(0, 0, 267, 129));

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(ScaledRect(10, 10, 40, 40));
  ProgramIcon->setPixmap(LargestProgramIcon());
  ProgramIcon->setScaledContents(true);

  ProductName = MakeLabel(Panel1, "ProductName", 69, 10, QStringLiteral("ОРТАН"));
  Version = MakeLabel(Panel1, "Version", 118, 10, QStringLiteral("4.0"));
  DateLabel = MakeLabel(Panel1, "DateLabel", 69, 30, QStringLiteral("1 сентября 2004 г."));
  Comments = new QLabel(QStringLiteral("Авторы:"), Panel1);
  Comments->setObjectName(QStringLiteral("Comments"));
  Comments->setGeometry(ScaledRect(69, 49, 52, 16));
  Comments->setWordWrap(true);
  Label1 = MakeLabel(Panel1, "Label1", 128, 49, QStringLiteral("А. В. Орлов"));
  Label2 = MakeLabel(Panel1, "Label2", 128, 69, QStringLiteral("Н. С. Тихонова"));
  Label3 = MakeLabel(Panel1, "Label3", 39, 89, QStringLiteral("Кафедра общей электротехники"));

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(ScaledRect(87, 133, 93, 31));
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);

  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                  QGuiApplication::primaryScreen()->availableGeometry()));
}

void TAboutBox::OKButtonClick() {
  hide();
}

}  // namespace ortan
