// Start-up, and the buttons that only change the state or leave the window.
#include <filesystem>

#include "window/window_fixture.h"

namespace ortan::testing {
namespace {

using StartUpTest = WindowTest;

TEST_F(StartUpTest, OpensInIdentificationStateWithVerdictsCleared) {
  const TForm1& form = OpenWindow();
  EXPECT_TRUE(view_.boxes.empty());
  EXPECT_FALSE(form.TerminationRequested());
  EXPECT_EQ(view_.terminations, 0);
  // FakeView starts with every control enabled, so the two disabled buttons here are the work of
  // start-up.
  EXPECT_TRUE(InIdentificationState());
  EXPECT_TRUE(view_.ReadOnly(Control::NameField));
  // The fake view fills these labels with their control names, so empty texts show that start-up
  // cleared them.
  EXPECT_EQ(VerdictTexts(), Six{});
  EXPECT_EQ(AnswerFieldsEnabled(), (std::array<bool, 6>{true, true, true, true, true, true}));
}

TEST_F(StartUpTest, MissingRegisterAnsweredOkEndsTheProgram) {
  std::filesystem::remove(kRegisterFileName);
  // No answer is scripted for the box, so FakeView returns its default button.
  const TForm1& form = OpenWindow();
  EXPECT_EQ(view_.boxes, Texts{kMissingRegisterText});
  EXPECT_TRUE(form.TerminationRequested());
  EXPECT_EQ(view_.terminations, 1);
  EXPECT_TRUE(InIdentificationState());  // set even so
  EXPECT_EQ(VerdictTexts(), Six{});
}

TEST_F(StartUpTest, MissingRegisterClosedRunsOnAndEveryCheckInFails) {
  std::filesystem::remove(kRegisterFileName);
  // Scripted before the window opens, because the box is already shown and answered inside
  // FormCreate.
  view_.answers[kMissingRegisterText] = BoxAnswer::Closed;
  const TForm1& form = OpenWindow();
  EXPECT_FALSE(form.TerminationRequested());
  EXPECT_EQ(view_.terminations, 0);
  CheckIn(1, 1, 1);
  EXPECT_EQ(view_.boxes, (Texts{kMissingRegisterText, "File not found"}));
  EXPECT_TRUE(InIdentificationState());
}

TEST_F(StartUpTest, ExitEndsTheProgramAndAboutShowsTheBox) {
  TForm1& form = OpenWindow();
  form.Button5Click();
  EXPECT_EQ(view_.aboutShown, 1);
  // Looked at between the two clicks, so that the termination below can only come from
  // Button1Click.
  EXPECT_FALSE(form.TerminationRequested());
  form.Button1Click();
  EXPECT_TRUE(form.TerminationRequested());
  EXPECT_EQ(view_.terminations, 1);
}

}  // namespace
}  // namespace ortan::testing
