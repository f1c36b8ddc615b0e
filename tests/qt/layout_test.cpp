// The Qt window is built as the window's design says: every control and panel with its name,
// place, caption, font and state, and the tab order.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "qt/design.h"
#include "qt/gradient_background.h"
#include "qt/panel.h"
#include "qt/window_fixture.h"
#include "window/form1_design.h"

namespace ortan::testing {
namespace {

using LayoutTest = WindowTest;

QRect ToQRect(const DesignRect& r) {
  return {r.left, r.top, r.width, r.height};
}

// The window can be a parent just as a panel can, but its name comes from a constant and not from
// PanelOf.
std::string ParentName(Parent parent) {
  return std::string(parent == Parent::Form1 ? kForm1Name : PanelOf(parent).name);
}

// The text a control shows, whatever its kind.
std::string Caption(const QWidget* widget) {
  if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
    return button->text().toStdString();
  }
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text().toStdString();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text().toStdString();
  if (const auto* raised = qobject_cast<const RaisedLabel*>(widget)) {
    return raised->caption().toStdString();
  }
  // A widget of another kind counts as having no text, which fails the comparison if its design
  // has a caption.
  return {};
}

TEST_F(LayoutTest, WindowHasTheDesignsTitleAndSize) {
  Form1Window& window = OpenWindow();
  EXPECT_TRUE(boxes_.empty());
  EXPECT_FALSE(window.form().TerminationRequested());
  EXPECT_TRUE(InIdentificationState());
  EXPECT_EQ(window.objectName().toStdString(), kForm1Name);
  EXPECT_EQ(window.windowTitle().toStdString(), kForm1Title);
  EXPECT_EQ(window.size(), QSize(kForm1ClientWidth, kForm1ClientHeight));
}

// The verdict labels start empty and take the width of their text: none.
TEST_F(LayoutTest, EveryControlIsBuiltAsDesigned) {
  Form1Window& window = OpenWindow();
  for (const ControlDesign& design : kForm1Controls) {
    SCOPED_TRACE(std::string(design.name));
    const QWidget* control = window.Find(design.name);
    // Ends the test here, as the lines below use the pointer.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->objectName().toStdString(), design.name);
    EXPECT_EQ(control->parentWidget()->objectName().toStdString(), ParentName(design.parent));
    QRect expected = ToQRect(design.bounds);
    if (design.kind == ControlKind::VerdictLabel) expected.setWidth(0);
    EXPECT_EQ(control->geometry(), expected);
    EXPECT_EQ(Caption(control), design.caption);
    EXPECT_EQ(control->font().pixelSize(), design.font.height);
    EXPECT_EQ(control->font().bold(), design.font.bold);
    // QFont::family gives the family that was asked for, not the face that the system found for
    // it.
    EXPECT_EQ(control->font().family().toStdString(), kSansFamily);
    EXPECT_EQ(control->isEnabled(), design.enabled);
    // Where the design names a Control, looking the widget up by it and by name must lead to the
    // same object.
    if (design.control) {
      EXPECT_EQ(window.Widget(*design.control), control);
    }
  }
  EXPECT_TRUE(Field(Control::NameField)->isReadOnly());
}

TEST_F(LayoutTest, TabVisitsTheFocusableControlsInTheDesignsOrder) {
  Form1Window& window = OpenWindow();
  std::vector<QWidget*> expected;
  for (const ControlDesign& design : kForm1Controls) {
    if (TakesFocus(design.kind)) expected.push_back(window.Find(design.name));
  }
  // Ends the test on a wrong count, so that front() and the index 8 below stay within the vector.
  ASSERT_EQ(expected.size(), 15U);
  EXPECT_EQ(expected[8], Button(Control::CheckButton));  // between answer fields 1 and 2
  for (QWidget* control : expected) control->setEnabled(true);
  QWidget* control = expected.front();
  // The focus chain is a ring: with 15 controls, step 15 compares with expected[15 % 15], the
  // first one again.
  for (std::size_t i = 1; i <= expected.size(); ++i) {
    // The chain also holds widgets that take no focus, such as labels, and Tab passes over them.
    do {
      control = control->nextInFocusChain();
    } while (control->focusPolicy() == Qt::NoFocus);
    EXPECT_EQ(control, expected[i % expected.size()])
        << control->objectName().toStdString() << " at " << i;
  }
}

// The panels' frames at two sizes of the window: the design's and a larger one.
TEST_F(LayoutTest, PanelsAndBackgroundsFollowTheWindowSize) {
  Form1Window& window = OpenWindow();
  // Qt puts off the resize event of a hidden widget until it is shown, so the window must be
  // visible for the panels to follow each resize at once.
  window.show();
  // Places are relative to the parent. The top strip keeps its height of 33 and panel2 takes the
  // rest: 409 - 33 = 376, 500 - 33 = 467. panel3 stays 215 wide and ends one pixel short of the
  // right edge: 688 - 215 - 1 = 472, 800 - 215 - 1 = 584. background1 fills the space from 1 up to
  // panel3, and background2 is panel2 less one pixel on each side: 688 - 2 = 686, 376 - 2 = 374.
  const struct {
    QSize client;
    QRect panel1, panel2, panel3, background1, background2;
  } cases[] = {
      {{688, 409},
       {0, 0, 688, 33},
       {0, 33, 688, 376},
       {472, 1, 215, 31},
       {1, 1, 471, 31},
       {1, 1, 686, 374}},
      {{800, 500},
       {0, 0, 800, 33},
       {0, 33, 800, 467},
       {584, 1, 215, 31},
       {1, 1, 583, 31},
       {1, 1, 798, 465}},
  };
  for (const auto& c : cases) {
    window.resize(c.client);
    // Paired with kForm1Panels by index, so both need the same order and the same length.
    const QRect frames[] = {c.panel1, c.panel2, c.panel3, c.background1, c.background2};
    for (std::size_t i = 0; i < kForm1Panels.size(); ++i) {
      const PanelDesign& design = kForm1Panels[i];
      SCOPED_TRACE(std::string(design.name) + " at width " + std::to_string(c.client.width()));
      const QWidget* panel = window.Find(design.name);
      ASSERT_NE(panel, nullptr);
      EXPECT_EQ(panel->parentWidget()->objectName().toStdString(), ParentName(design.parent));
      EXPECT_EQ(panel->geometry(), frames[i]);
      // The cast gives null for a panel of another class, so this checks both that backgrounds are
      // gradients and that the other panels are not.
      EXPECT_EQ(qobject_cast<const GradientBackground*>(panel) != nullptr,
                design.kind == PanelKind::Background);
    }
    // The controls keep their places in their panels.
    for (const ControlDesign& design : kForm1Controls) {
      // The width of a verdict label follows its text, so the design's bounds do not apply to it.
      if (design.kind == ControlKind::VerdictLabel) continue;
      EXPECT_EQ(window.Find(design.name)->geometry(), ToQRect(design.bounds)) << design.name;
    }
  }
}

TEST_F(LayoutTest, CountCaptionWidensItsPlateToFit) {
  Form1Window& window = OpenWindow();
  window.SetText(Control::AnswersHeading, "ОТВЕТЫ: попыток 13");
  const QFontMetrics metrics(AnswersHeading()->font());
  // Text width depends on the font in use, so the caption is measured with the heading's own font.
  // The plate may be wider than the text, hence a lower bound and not an exact width.
  EXPECT_GE(AnswersHeading()->width(), metrics.horizontalAdvance(AnswersHeading()->caption()));
  // The plate may grow, but its top left corner must stay where the design puts it.
  const DesignRect& design = DesignOf(Control::AnswersHeading).bounds;
  EXPECT_EQ(AnswersHeading()->pos(), QPoint(design.left, design.top));
}

}  // namespace
}  // namespace ortan::testing
