/*
 * Builds the about box from the design's constants, scaled from design pixels to window
 * coordinates. The constructor sets font and size first, since the labels and the centring depend
 * on them, then adds panel, icon, labels and button. The widgets belong to their Qt parents, so
 * the stored pointers are not to be deleted.
 */
#include "qt/about_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "qt/design.h"
#include "qt/panel.h"
#include "qt/program_icon.h"
#include "window/about_box_design.h"

namespace ortan {

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The box was laid out at 120 pixels per inch; the window's own coordinates are at 96.
int Scaled(int designPixels) {
  // Adding half the divisor rounds to the nearest pixel: at 120, a length of 101 gives (9696 + 60)
  // / 120 = 81.
  return (designPixels * 96 + kAboutBoxDpi / 2) / kAboutBoxDpi;
}

QRect Scaled(const DesignRect& r) {
  return {Scaled(r.left), Scaled(r.top), Scaled(r.width), Scaled(r.height)};
}

// A label without a width of its own takes the size of its text from its top-left corner.
QLabel* MakeLabel(QWidget* parent, const AboutLabelDesign& design) {
  auto* label = new QLabel(FromUtf8(design.text), parent);
  label->setObjectName(FromUtf8(design.name));
  if (design.bounds.width > 0) {
    label->setGeometry(Scaled(design.bounds));
  } else {
    label->move(Scaled(design.bounds.left), Scaled(design.bounds.top));
    // Measured before word wrap is set, so the text is sized unwrapped.
    label->adjustSize();
  }
  label->setWordWrap(design.wraps);
  return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(FromUtf8(kAboutBoxName));
  setWindowTitle(FromUtf8(kAboutBoxTitle));
  // Set before the children are made: they inherit it, and labels without a width are measured
  // with it.
  setFont(DesignFont(Scaled(kAboutBoxFont.height), kAboutBoxFont.bold));
  setFixedSize(Scaled(kAboutBoxClientWidth), Scaled(kAboutBoxClientHeight));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(kButtonFace));
  setPalette(colours);

  Panel1 = new Panel(this, kAboutPanelOuter, kAboutPanelInner);
  Panel1->setObjectName(FromUtf8(kAboutPanelName));
  Panel1->setGeometry(Scaled(kAboutPanel));

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName(FromUtf8(kAboutIconName));
  ProgramIcon->setGeometry(Scaled(kAboutIcon));
  ProgramIcon->setPixmap(LargestProgramIcon());
  // Stretches the pixmap to the label's scaled bounds, whatever size the icon has.
  ProgramIcon->setScaledContents(true);

  for (const AboutLabelDesign& label : kAboutLabels) labels_.push_back(MakeLabel(Panel1, label));

  OKButton = new QPushButton(FromUtf8(kAboutOkCaption), this);
  OKButton->setObjectName(FromUtf8(kAboutOkName));
  OKButton->setGeometry(Scaled(kAboutOkButton));
  // Lets the Enter key press OK.
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);

  // Centres the box in the primary screen's area left free by taskbars; size() is already final
  // because the size was fixed above.
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                  QGuiApplication::primaryScreen()->availableGeometry()));
}

// Searches the labels in design order by the object name MakeLabel gave them; the caller must
// check for null.
QLabel* TAboutBox::Label(std::string_view name) const {
  for (QLabel* label : labels_) {
    if (label->objectName() == FromUtf8(name)) return label;
  }
  return nullptr;
}

void TAboutBox::OKButtonClick() {
  // Only hides the box, so its widgets remain for the next showing.
  hide();
}

}  // namespace ortan
