// The Qt window forwards each control's events to its handler, and the view calls reach the
// widgets. What the handlers do is tested on a fake view (tests/window).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>
#include <vector>

#include "qt/window_fixture.h"

namespace ortan::testing {
namespace {

using WiringTest = WindowTest;

// A wiped field shows that a filter ran; a kept one that it was the field's own filter.
TEST_F(WiringTest, TypingIntoEachEditFieldRunsItsFilter) {
  Form1Window& window = OpenWindow();
  const struct {
    QLineEdit* field;
    QString typed;
    QString kept;
  } cases[] = {
      {window.groupField, "12", "12"},          {window.groupField, "13", ""},
      {window.numberField, "40", "40"},         {window.numberField, "41", ""},
      {window.topicField, "30", "30"},          {window.topicField, "31", ""},
      {window.answerFields[0], "-1,", ""},      {window.answerFields[1], "-1,", ""},
      {window.answerFields[2], "-1,", ""},      {window.answerFields[3], "-1,", ""},
      {window.answerFields[4], "-1,", ""},      {window.answerFields[5], "-1,", ""},
      {window.answerFields[5], "-1.5", "-1.5"},
  };
  for (const auto& c : cases) {
    c.field->clear();
    Type(c.field, c.typed);
    EXPECT_EQ(c.field->text(), c.kept)
        << c.field->objectName().toStdString() << " \"" << c.typed.toStdString() << '"';
  }
}

TEST_F(WiringTest, EachButtonRunsItsHandler) {
  Form1Window& window = OpenWindow();
  window.checkInButton->click();
  EXPECT_EQ(boxes_, std::vector<std::string>{"Исходные данные введены верно?"});
  EXPECT_TRUE(InAnsweringState());

  window.cancelButton->click();
  EXPECT_TRUE(InIdentificationState());

  window.checkInButton->click();
  window.checkButton->click();
  EXPECT_TRUE(InIdentificationState());
  EXPECT_EQ(ReadProgress(kRegisterFileName, keys_, 1, 1, 1).count, 1);

  EXPECT_FALSE(window.form().TerminationRequested());
  window.exitButton->click();
  EXPECT_TRUE(window.form().TerminationRequested());
}

TEST_F(WiringTest, ViewCallsReachTheWidgets) {
  Form1Window& window = OpenWindow();
  const std::vector<std::pair<Control, QWidget*>> texts = {
      {Control::GroupField, window.groupField},
      {Control::NumberField, window.numberField},
      {Control::TopicField, window.topicField},
      {Control::NameField, window.nameField},
      {Control::AnswerField1, window.answerFields[0]},
      {Control::AnswerField2, window.answerFields[1]},
      {Control::AnswerField3, window.answerFields[2]},
      {Control::AnswerField4, window.answerFields[3]},
      {Control::AnswerField5, window.answerFields[4]},
      {Control::AnswerField6, window.answerFields[5]},
      {Control::VerdictLabel1, window.verdictLabels[0]},
      {Control::VerdictLabel2, window.verdictLabels[1]},
      {Control::VerdictLabel3, window.verdictLabels[2]},
      {Control::VerdictLabel4, window.verdictLabels[3]},
      {Control::VerdictLabel5, window.verdictLabels[4]},
      {Control::VerdictLabel6, window.verdictLabels[5]},
      {Control::AnswersHeading, window.answersHeading},
  };
  const std::vector<std::pair<Control, QWidget*>> buttons = {
      {Control::CheckInButton, window.checkInButton},
      {Control::CheckButton, window.checkButton},
      {Control::CancelButton, window.cancelButton},
  };
  ASSERT_EQ(texts.size() + buttons.size(), static_cast<std::size_t>(kControlCount));

  for (const auto& [control, widget] : texts) {
    SCOPED_TRACE(std::string(ControlName(control)));
    window.SetText(control, "7");
    EXPECT_EQ(window.Text(control), "7");
  }
  EXPECT_EQ(window.groupField->text(), "7");
  EXPECT_EQ(window.verdictLabels[5]->text(), "7");
  window.SetText(Control::AnswersHeading, "ОТВЕТЫ: попыток 7");
  EXPECT_EQ(window.answersHeading->caption(), QStringLiteral("ОТВЕТЫ: попыток 7"));

  for (const auto& list : {texts, buttons}) {
    for (const auto& [control, widget] : list) {
      SCOPED_TRACE(std::string(ControlName(control)));
      EXPECT_EQ(widget->objectName().toStdString(), ControlName(control));
      window.SetEnabled(control, false);
      EXPECT_FALSE(widget->isEnabled());
      window.SetEnabled(control, true);
      EXPECT_TRUE(widget->isEnabled());
    }
  }

  window.SetReadOnly(Control::NameField, false);
  EXPECT_FALSE(window.nameField->isReadOnly());
  window.SetReadOnly(Control::NameField, true);
  EXPECT_TRUE(window.nameField->isReadOnly());
}

// An empty verdict label leaves no white mark; a verdict makes room for itself.
TEST_F(WiringTest, VerdictLabelsSizeThemselvesToTheirText) {
  Form1Window& window = OpenWindow();
  QLabel* label = window.verdictLabels[2];
  EXPECT_EQ(label->width(), 0);
  window.SetText(Control::VerdictLabel3, "ОШИБКА");
  EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
  window.SetText(Control::VerdictLabel3, "");
  EXPECT_EQ(label->width(), 0);
}

}  // namespace
}  // namespace ortan::testing
