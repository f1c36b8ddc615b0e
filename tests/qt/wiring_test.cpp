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
  OpenWindow();
  // Each row is typed one character at a time, so a limit shows up on the last digit: "1" stays,
  // "12" stays, but "13" is wiped whole, not cut back to "1". For the answers, the comma in "-1,"
  // empties the field while "-1.5" with a point is kept.
  const struct {
    QLineEdit* field;
    QString typed;
    QString kept;
  } cases[] = {
      {Field(Control::GroupField), "12", "12"},  {Field(Control::GroupField), "13", ""},
      {Field(Control::NumberField), "40", "40"}, {Field(Control::NumberField), "41", ""},
      {Field(Control::TopicField), "30", "30"},  {Field(Control::TopicField), "31", ""},
      {Field(AnswerField(0)), "-1,", ""},        {Field(AnswerField(1)), "-1,", ""},
      {Field(AnswerField(2)), "-1,", ""},        {Field(AnswerField(3)), "-1,", ""},
      {Field(AnswerField(4)), "-1,", ""},        {Field(AnswerField(5)), "-1,", ""},
      {Field(AnswerField(5)), "-1.5", "-1.5"},
  };
  for (const auto& c : cases) {
    // The same field appears in several rows and typed keys add to what it holds. Without this,
    // the row after "12" would end up testing "1213" instead of "13".
    c.field->clear();
    Type(c.field, c.typed);
    EXPECT_EQ(c.field->text(), c.kept)
        << c.field->objectName().toStdString() << " \"" << c.typed.toStdString() << '"';
  }
}

TEST_F(WiringTest, EachButtonRunsItsHandler) {
  Form1Window& window = OpenWindow();
  // Nothing is typed beforehand, so the check-in runs on the values the window opens with. The
  // recorder answers the confirmation with its default button, so the click returns with the
  // check-in already done.
  Button(Control::CheckInButton)->click();
  EXPECT_EQ(boxes_, std::vector<std::string>{"Исходные данные введены верно?"});
  EXPECT_TRUE(InAnsweringState());

  // Cancelling leads back to where a second check-in can start. The count of 1 read after the
  // later check also shows that this cancelled round was not counted.
  Button(Control::CancelButton)->click();
  EXPECT_TRUE(InIdentificationState());

  Button(Control::CheckInButton)->click();
  Button(Control::CheckButton)->click();
  EXPECT_TRUE(InIdentificationState());
  EXPECT_EQ(ReadProgress(kRegisterFileName, keys_, 1, 1, 1).count, 1);

  EXPECT_FALSE(window.form().TerminationRequested());
  // This button is looked up by its design name because it is none of the three buttons the
  // fixture reaches through a Control. The flag is read before and after, so the change can only
  // come from the click.
  Named<QPushButton>("Button1")->click();
  EXPECT_TRUE(window.form().TerminationRequested());
}

TEST_F(WiringTest, ViewCallsReachTheWidgets) {
  Form1Window& window = OpenWindow();
  // Pairs each control with the widget found by name, so a call made through the control can be
  // checked on the widget itself. Buttons are listed apart because the text loop below does not
  // apply to them.
  const std::vector<std::pair<Control, QWidget*>> texts = {
      {Control::GroupField, Field(Control::GroupField)},
      {Control::NumberField, Field(Control::NumberField)},
      {Control::TopicField, Field(Control::TopicField)},
      {Control::NameField, Field(Control::NameField)},
      {Control::AnswerField1, Field(AnswerField(0))},
      {Control::AnswerField2, Field(AnswerField(1))},
      {Control::AnswerField3, Field(AnswerField(2))},
      {Control::AnswerField4, Field(AnswerField(3))},
      {Control::AnswerField5, Field(AnswerField(4))},
      {Control::AnswerField6, Field(AnswerField(5))},
      {Control::VerdictLabel1, Verdict(0)},
      {Control::VerdictLabel2, Verdict(1)},
      {Control::VerdictLabel3, Verdict(2)},
      {Control::VerdictLabel4, Verdict(3)},
      {Control::VerdictLabel5, Verdict(4)},
      {Control::VerdictLabel6, Verdict(5)},
      {Control::AnswersHeading, AnswersHeading()},
  };
  const std::vector<std::pair<Control, QWidget*>> buttons = {
      {Control::CheckInButton, Button(Control::CheckInButton)},
      {Control::CheckButton, Button(Control::CheckButton)},
      {Control::CancelButton, Button(Control::CancelButton)},
  };
  // 17 entries with text and 3 buttons must add up to the number of controls. A control added
  // later fails here until it is listed too.
  ASSERT_EQ(texts.size() + buttons.size(), static_cast<std::size_t>(kControlCount));

  for (const auto& [control, widget] : texts) {
    SCOPED_TRACE(std::string(ControlName(control)));
    window.SetText(control, "7");
    EXPECT_EQ(window.Text(control), "7");
  }
  // The loop above only shows that SetText and Text agree with each other. These lines read the
  // widgets directly, one for each kind: edit field, plain label and raised heading, whose text is
  // its caption.
  EXPECT_EQ(Field(Control::GroupField)->text(), "7");
  EXPECT_EQ(Verdict(5)->text(), "7");
  window.SetText(Control::AnswersHeading, "ОТВЕТЫ: попыток 7");
  EXPECT_EQ(AnswersHeading()->caption(), QStringLiteral("ОТВЕТЫ: попыток 7"));

  for (const auto& list : {texts, buttons}) {
    for (const auto& [control, widget] : list) {
      SCOPED_TRACE(std::string(ControlName(control)));
      EXPECT_EQ(widget->objectName().toStdString(), ControlName(control));
      // Disabling comes first and enabling second, so both directions are seen whatever state the
      // control started in.
      window.SetEnabled(control, false);
      EXPECT_FALSE(widget->isEnabled());
      window.SetEnabled(control, true);
      EXPECT_TRUE(widget->isEnabled());
    }
  }

  window.SetReadOnly(Control::NameField, false);
  EXPECT_FALSE(Field(Control::NameField)->isReadOnly());
  window.SetReadOnly(Control::NameField, true);
  EXPECT_TRUE(Field(Control::NameField)->isReadOnly());
}

// An empty verdict label leaves no white mark; a verdict makes room for itself.
TEST_F(WiringTest, VerdictLabelsSizeThemselvesToTheirText) {
  Form1Window& window = OpenWindow();
  // Verdict counts from 0 and the control names from 1, so index 2 is VerdictLabel3.
  QLabel* label = Verdict(2);
  EXPECT_EQ(label->width(), 0);
  window.SetText(Control::VerdictLabel3, "ОШИБКА");
  // The width is compared with the text measured in the label's own font, so the test does not
  // depend on the fonts installed. At least that width is asked for, which leaves room for
  // margins.
  EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
  window.SetText(Control::VerdictLabel3, "");
  EXPECT_EQ(label->width(), 0);
}

}  // namespace
}  // namespace ortan::testing
