#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "qt/gradient_background.h"
#include "qt/panel.h"
#include "qt/window_fixture.h"

namespace ortan::testing {
namespace {

using LayoutTest = WindowTest;

TEST_F(LayoutTest, OpensWithItsDesignTextsInIdentificationState) {
  Form1Window& window = OpenWindow();
  EXPECT_TRUE(boxes_.empty());
  EXPECT_FALSE(window.form().TerminationRequested());
  EXPECT_TRUE(InIdentificationState());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("ОРТАН5"));
  EXPECT_EQ(window.size(), QSize(688, 409));
  EXPECT_EQ(window.groupField->text(), "1");
  EXPECT_EQ(window.numberField->text(), "1");
  EXPECT_EQ(window.topicField->text(), "1");
  EXPECT_TRUE(window.nameField->isReadOnly());
  EXPECT_EQ(window.answersHeading->caption(), QStringLiteral("ОТВЕТЫ"));
  for (const QLabel* label : window.verdictLabels) EXPECT_EQ(label->text(), "");
  for (const QLineEdit* field : window.answerFields) EXPECT_TRUE(field->isEnabled());
}

TEST_F(LayoutTest, ControlsAreFoundByTheirNamesUnderTheirPanels) {
  Form1Window& window = OpenWindow();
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
    const auto* control = window.findChild<QWidget*>(c.name);
    ASSERT_NE(control, nullptr) << c.name;
    EXPECT_EQ(control->parentWidget()->objectName().toStdString(), c.parent) << c.name;
  }
  EXPECT_EQ(window.findChild<QLineEdit*>("Edit7"), window.answerFields[2]);
  EXPECT_EQ(window.findChild<RaisedLabel*>("abcRotLabel6"), window.answersHeading);
}

TEST_F(LayoutTest, TabVisitsTheCheckButtonBetweenAnswersOneAndTwo) {
  Form1Window& window = OpenWindow();
  const std::vector<QWidget*> expected = {
      window.exitButton,      window.aboutButton,     window.groupField,
      window.numberField,     window.topicField,      window.nameField,
      window.checkInButton,   window.answerFields[0], window.checkButton,
      window.answerFields[1], window.answerFields[2], window.answerFields[3],
      window.answerFields[4], window.answerFields[5], window.cancelButton,
      window.exitButton};
  QWidget* control = expected.front();
  for (std::size_t i = 1; i < expected.size(); ++i) {
    do {
      control = control->nextInFocusChain();
    } while (control->focusPolicy() == Qt::NoFocus);
    EXPECT_EQ(control, expected[i]) << control->objectName().toStdString() << " at " << i;
  }
}

TEST_F(LayoutTest, OnlyPanelsAndBackgroundsFollowTheWindowSize) {
  Form1Window& window = OpenWindow();
  const QRect button3 = window.checkButton->geometry();
  const QRect edit4 = window.nameField->geometry();
  window.show();
  window.resize(800, 500);
  EXPECT_EQ(window.topPanel->geometry(), QRect(0, 0, 800, 33));
  EXPECT_EQ(window.mainPanel->geometry(), QRect(0, 33, 800, 467));
  EXPECT_EQ(window.buttonPanel->geometry(), QRect(584, 1, 215, 31));
  EXPECT_EQ(window.topBackground->geometry(), QRect(1, 1, 583, 31));
  EXPECT_EQ(window.mainBackground->geometry(), QRect(1, 1, 798, 465));
  EXPECT_EQ(window.checkButton->geometry(), button3);
  EXPECT_EQ(window.nameField->geometry(), edit4);
  EXPECT_EQ(window.exitButton->geometry(), QRect(136, 0, 81, 33));
}

TEST_F(LayoutTest, DesignSizeGivesTheDesignedPanels) {
  Form1Window& window = OpenWindow();
  EXPECT_EQ(window.mainPanel->geometry(), QRect(0, 33, 688, 376));
  EXPECT_EQ(window.buttonPanel->geometry(), QRect(472, 1, 215, 31));
  EXPECT_EQ(window.topBackground->geometry(), QRect(1, 1, 471, 31));
  EXPECT_EQ(window.mainBackground->geometry(), QRect(1, 1, 686, 374));
}

TEST_F(LayoutTest, CountCaptionWidensItsPlateToFit) {
  Form1Window& window = OpenWindow();
  window.SetText(Control::AnswersHeading, "ОТВЕТЫ: попыток 13");
  const QFontMetrics metrics(window.answersHeading->font());
  EXPECT_GE(window.answersHeading->width(),
            metrics.horizontalAdvance(window.answersHeading->caption()));
  EXPECT_EQ(window.answersHeading->pos(), QPoint(279, 138));
}

}  // namespace
}  // namespace ortan::testing
