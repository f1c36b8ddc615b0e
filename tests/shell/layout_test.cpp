/*
 * Checks the window's widget tree, tab order and geometry against fixed expectations. Positions
 * are relative to the parent widget, so a control on a moving panel keeps its own coordinates. The
 * design size is 688 by 409, and the resize test compares the same panels at 800 by 500.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/gradient_background.h"
#include "shell/panel.h"
#include "shell/window_fixture.h"

namespace ortan::testing {
namespace {

using LayoutTest = WindowTest;

TEST_F(LayoutTest, ControlsAreFoundByTheirNamesUnderTheirPanels) {
  TForm1& form = OpenWindow();
  const struct {
    const char* name;
    const char* parent;
  } cases[] = {
      {"Panel1", "Form1"},          {"Panel2", "Form1"},          {"Panel3", "Panel1"},
      {"abcBackground1", "Panel1"}, {"abcBackground2", "Panel2"}, {"Button1", "Panel3"},
      {"Button5", "Panel3"},        {"Edit1", "Panel2"},          {"Edit4", "Panel2"},
      {"Button2", "Panel2"},        {"abcRotLabel6", "Panel2"},   {"abcRotLabel12", "Panel2"},
      {"Edit10", "Panel2"},         {"Label6", "Panel2"},         {"Button4", "Panel2"},
  };
  for (const auto& c : cases) {
    const auto* control = form.findChild<QWidget*>(c.name);
    // ASSERT, not EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(control, nullptr) << c.name;
    EXPECT_EQ(control->parentWidget()->objectName().toStdString(), c.parent) << c.name;
  }
  EXPECT_EQ(form.findChild<QLineEdit*>("Edit7"), form.Edit7);
  EXPECT_EQ(form.findChild<RaisedLabel*>("abcRotLabel6"), form.abcRotLabel6);
}

TEST_F(LayoutTest, TabVisitsTheCheckButtonBetweenAnswersOneAndTwo) {
  TForm1& form = OpenWindow();
  // Button1 stands at both ends, so the walk also proves that the chain closes. Edit4 is read-only
  // but still takes the focus.
  const std::vector<QWidget*> expected = {form.Button1, form.Button5, form.Edit1,   form.Edit2,
                                          form.Edit3,   form.Edit4,   form.Button2, form.Edit5,
                                          form.Button3, form.Edit6,   form.Edit7,   form.Edit8,
                                          form.Edit9,   form.Edit10,  form.Button4, form.Button1};
  QWidget* control = expected.front();
  for (std::size_t i = 1; i < expected.size(); ++i) {
    // The focus chain also holds widgets that take no focus, such as labels and panels. The loop
    // steps at least once and then passes over these.
    do {
      control = control->nextInFocusChain();
    } while (control->focusPolicy() == Qt::NoFocus);
    EXPECT_EQ(control, expected[i]) << control->objectName().toStdString() << " at " << i;
  }
}

TEST_F(LayoutTest, OnlyPanelsAndBackgroundsFollowTheWindowSize) {
  TForm1& form = OpenWindow();
  const QRect button3 = form.Button3->geometry();
  const QRect edit4 = form.Edit4->geometry();
  // Qt holds back resize events of a hidden widget until it is shown, so the window must be
  // visible for the panels to follow.
  form.show();
  form.resize(800, 500);
  // Panel1 keeps its height of 33 and Panel2 takes the remaining 467. Panel3 keeps its width of
  // 215 and ends one pixel short of the right edge: 584 + 215 = 799. The backgrounds leave a
  // border of one pixel, hence 798 = 800 - 2.
  EXPECT_EQ(form.Panel1->geometry(), QRect(0, 0, 800, 33));
  EXPECT_EQ(form.Panel2->geometry(), QRect(0, 33, 800, 467));
  EXPECT_EQ(form.Panel3->geometry(), QRect(584, 1, 215, 31));
  EXPECT_EQ(form.abcBackground1->geometry(), QRect(1, 1, 583, 31));
  EXPECT_EQ(form.abcBackground2->geometry(), QRect(1, 1, 798, 465));
  EXPECT_EQ(form.Button3->geometry(), button3);
  EXPECT_EQ(form.Edit4->geometry(), edit4);
  EXPECT_EQ(form.Button1->geometry(), QRect(136, 0, 81, 33));
}

TEST_F(LayoutTest, DesignSizeGivesTheDesignedPanels) {
  TForm1& form = OpenWindow();
  EXPECT_EQ(form.Panel2->geometry(), QRect(0, 33, 688, 376));
  EXPECT_EQ(form.Panel3->geometry(), QRect(472, 1, 215, 31));
  EXPECT_EQ(form.abcBackground1->geometry(), QRect(1, 1, 471, 31));
  EXPECT_EQ(form.abcBackground2->geometry(), QRect(1, 1, 686, 374));
}

TEST_F(LayoutTest, CountCaptionWidensItsPlateToFit) {
  TForm1& form = OpenWindow();
  CheckIn(1, 1, 1);
  // Measured with the label's own font, so the test does not depend on which fonts are installed.
  // The plate may be wider than the text, but its top left corner must not move.
  const QFontMetrics metrics(form.abcRotLabel6->font());
  EXPECT_GE(form.abcRotLabel6->width(), metrics.horizontalAdvance(form.abcRotLabel6->caption()));
  EXPECT_EQ(form.abcRotLabel6->pos(), QPoint(279, 138));
}

}  // namespace
}  // namespace ortan::testing
