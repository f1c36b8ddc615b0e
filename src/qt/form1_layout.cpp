// The window's panels and controls, made from the window's design, their places and tab order.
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

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect ToQRect(const DesignRect& r) {
  return {r.left, r.top, r.width, r.height};
}

// Verdict labels: white behind the text, sized to it.
QLabel* MakeVerdictLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAutoFillBackground(true);
  QPalette colours = label->palette();
  colours.setColor(QPalette::Window, ToQColor(kVerdictBackground));
  label->setPalette(colours);
  return label;
}

// A line edit's text comes after its font, so that it is laid out in its own font only.
QWidget* MakeControl(const ControlDesign& design, QWidget* parent) {
  QWidget* control = nullptr;
  switch (design.kind) {
    case ControlKind::Button:
      control = new QPushButton(FromUtf8(design.caption), parent);
      break;
    case ControlKind::Edit:
      control = new QLineEdit(parent);
      break;
    case ControlKind::RaisedLabel:
      control = new RaisedLabel(parent, FromUtf8(design.caption));
      break;
    case ControlKind::VerdictLabel:
      control = MakeVerdictLabel(parent);
      break;
  }
  control->setObjectName(FromUtf8(design.name));
  control->setGeometry(ToQRect(design.bounds));
  control->setFont(DesignFont(design.font));
  if (design.kind == ControlKind::Edit) {
    static_cast<QLineEdit*>(control)->setText(FromUtf8(design.caption));
  }
  if (!design.enabled) control->setEnabled(false);
  return control;
}

}  // namespace

QWidget* Form1Window::ParentWidget(Parent parent) const {
  if (parent == Parent::Form1) return const_cast<Form1Window*>(this);
  return panels_[static_cast<std::size_t>(parent) - 1];
}

// The labels first, then the buttons and edit fields from the last to the first: where two
// overlap, the earlier in the design stays on top, as among the Win32 view's child windows, and
// both stay above the labels, which the Win32 view paints on the window.
void Form1Window::CreateControls() {
  for (std::size_t i = 0; i < kForm1Panels.size(); ++i) {
    const PanelDesign& design = kForm1Panels[i];
    QWidget* parent = ParentWidget(design.parent);
    QWidget* panel = design.kind == PanelKind::Panel
                         ? static_cast<QWidget*>(new Panel(parent, design.outer))
                         : new GradientBackground(parent);
    panel->setObjectName(FromUtf8(design.name));
    if (design.kind == PanelKind::Background) panel->lower();
    panels_[i] = panel;
  }
  LayOutPanels();

  for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
    const ControlDesign& design = kForm1Controls[i];
    if (!TakesFocus(design.kind)) controls_[i] = MakeControl(design, ParentWidget(design.parent));
  }
  for (std::size_t i = kForm1Controls.size(); i-- > 0;) {
    const ControlDesign& design = kForm1Controls[i];
    if (TakesFocus(design.kind)) controls_[i] = MakeControl(design, ParentWidget(design.parent));
  }
}

// The design's order of the controls that take the focus.
void Form1Window::SetTabOrder() {
  QWidget* previous = nullptr;
  for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
    if (!TakesFocus(kForm1Controls[i].kind)) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, controls_[i]);
    previous = controls_[i];
  }
  Widget(Control::GroupField)->setFocus();
}

// Only the panels and the backgrounds follow the window's size.
void Form1Window::LayOutPanels() {
  const auto frames = PanelFrames(width(), height(), [](int pixels) { return pixels; });
  for (std::size_t i = 0; i < kForm1Panels.size(); ++i) {
    const Parent parent = kForm1Panels[i].parent;
    const Frame origin =
        parent == Parent::Form1 ? Frame{} : frames[static_cast<std::size_t>(parent) - 1];
    const Frame& frame = frames[i];
    panels_[i]->setGeometry(frame.left - origin.left, frame.top - origin.top,
                            frame.right - frame.left, frame.bottom - frame.top);
  }
}

void Form1Window::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOutPanels();
}

}  // namespace ortan
