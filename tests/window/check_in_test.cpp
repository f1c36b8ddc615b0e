/*
 * Drives the check-in button from the three identification fields to the answering state. The
 * fields are tested first, then the student's record is read and the name shown, and only then
 * does the confirmation box decide whether stored progress reaches the heading, the verdicts and
 * the answer fields. An early stop leaves the window in identification. Records are stored before
 * the check-in that reads them.
 */
#include <filesystem>

#include "window/window_fixture.h"

namespace ortan::testing {
namespace {

using CheckInTest = WindowTest;

// Mask 0b1001 has bits 0 and 3 set, so answers 1 and 4 get a verdict and their fields are
// disabled; the other four stay open.
TEST_F(CheckInTest, ConfirmedCheckInLocksTheAnswersFoundCorrect) {
  PutStudent(kRegisterFileName, keys_, 4, 23, "Кузнецов П. Р.", 9, {0b1001, 5});
  OpenWindow();
  CheckIn(4, 23, 9);
  EXPECT_EQ(view_.boxes, Texts{kConfirmText});
  EXPECT_EQ(view_.Text(Control::NameField), "Кузнецов П. Р.");
  EXPECT_TRUE(InAnsweringState());
  EXPECT_EQ(view_.Text(Control::AnswersHeading), "ОТВЕТЫ: попыток 5");
  EXPECT_EQ(VerdictTexts(), (Six{"ВЕРНО", "", "", "ВЕРНО", "", ""}));
  EXPECT_EQ(AnswerFieldsEnabled(), (std::array<bool, 6>{false, true, true, false, true, true}));
}

// Of 0b11000010 only bit 1 belongs to an answer, the second; bits 6 and 7 have no label to set.
// The count is shown as stored, even far above the limit for checks.
TEST_F(CheckInTest, MaskBitsAboveTheSixAnswersAreIgnored) {
  PutStudent(kRegisterFileName, keys_, 1, 1, "Б", 1, {0b11000010, 255});
  OpenWindow();
  CheckIn(1, 1, 1);
  EXPECT_EQ(view_.Text(Control::AnswersHeading), "ОТВЕТЫ: попыток 255");
  EXPECT_EQ(VerdictTexts(), (Six{"", "ВЕРНО", "", "", "", ""}));
}

TEST_F(CheckInTest, ConfirmationClosedByItsCloseBoxCountsAsYes) {
  view_.answers[kConfirmText] = BoxAnswer::Closed;
  OpenWindow();
  CheckIn(2, 2, 2);
  EXPECT_TRUE(InAnsweringState());
}

// The stored mask would lock all six fields, so finding them enabled shows that progress is
// applied only after the confirmation. The typed 12 is cleared all the same.
TEST_F(CheckInTest, AnswerNoShowsTheNameAndStaysInIdentification) {
  PutStudent(kRegisterFileName, keys_, 12, 40, "Яковлева А. Б.", 30, {0b111111, 3});
  OpenWindow();
  Change(Control::AnswerField1, "12");
  view_.answers[kConfirmText] = BoxAnswer::No;
  CheckIn(12, 40, 30);
  EXPECT_EQ(view_.Text(Control::NameField), "Яковлева А. Б.");
  EXPECT_TRUE(InIdentificationState());
  EXPECT_EQ(view_.Text(Control::AnswersHeading), DesignOf(Control::AnswersHeading).caption);
  EXPECT_EQ(view_.Text(Control::AnswerField1), "");
  EXPECT_EQ(VerdictTexts(), Six{});
  EXPECT_EQ(AnswerFieldsEnabled(), (std::array<bool, 6>{true, true, true, true, true, true}));
}

// The first check-in locks field 1 and shows the name, which gives the second press something to
// leave alone. That press stops at the empty number field, so no second confirmation appears.
TEST_F(CheckInTest, EmptyFieldOnlyClearsAnswersAndVerdicts) {
  PutStudent(kRegisterFileName, keys_, 1, 1, "Б", 1, {0b1, 1});
  TForm1& form = OpenWindow();
  CheckIn(1, 1, 1);
  form.Button4Click();
  Change(Control::AnswerField2, "3.5");
  Change(Control::NumberField, "");
  form.Button2Click();
  EXPECT_EQ(view_.boxes, Texts{kConfirmText});
  EXPECT_EQ(view_.Text(Control::AnswerField2), "");
  EXPECT_EQ(VerdictTexts(), Six{});
  EXPECT_FALSE(view_.Enabled(Control::AnswerField1));  // only a confirmed check-in sets the fields
  EXPECT_EQ(view_.Text(Control::NameField), "Б");
  EXPECT_TRUE(InIdentificationState());
}

// A field out of range (a value typed past the filter cannot be, but the check-in tests again)
// is cleared and stops the check-in before the register is read.
TEST_F(CheckInTest, FieldOutOfRangeIsClearedAndStopsTheCheckIn) {
  // Writing to the view directly skips the filters; Change would wipe 41 before the button is
  // pressed.
  OpenWindow();
  view_.SetText(Control::NumberField, "41");
  view_.SetText(Control::TopicField, "99");
  form_->Button2Click();
  EXPECT_EQ(view_.Text(Control::NumberField), "");
  EXPECT_EQ(view_.Text(Control::TopicField), "99");  // the check-in stopped before it
  EXPECT_TRUE(view_.boxes.empty());
  EXPECT_TRUE(InIdentificationState());
}

TEST_F(CheckInTest, RegisterFailuresAreReportedAndChangeNothingElse) {
  const struct {
    const char* what;
    void (*spoil)();
    const char* message;
  } cases[] = {
      {"removed", [] { std::filesystem::remove(kRegisterFileName); }, "File not found"},
      {"short", [] { std::filesystem::resize_file(kRegisterFileName, kRecordSize * 40); },
       "Read beyond end of file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CreateRegister(kRegisterFileName, keys_);
    // The form keeps working on this same view object, so it is reset in place before the window
    // opens. That drops the boxes and texts of the previous case.
    view_ = FakeView();
    OpenWindow();
    // The damage must come after OpenWindow, since a register missing at start-up raises a box of
    // its own. In the short case 40 records remain, enough for group 1, so group 2, number 1 lies
    // past the end.
    c.spoil();
    Change(Control::AnswerField3, "1");
    CheckIn(2, 1, 1);
    EXPECT_EQ(view_.boxes, Texts{c.message});
    EXPECT_EQ(view_.Text(Control::AnswerField3), "");
    EXPECT_EQ(view_.Text(Control::NameField), "");
    EXPECT_TRUE(InIdentificationState());
  }
}

TEST_F(CheckInTest, RegisterBackInPlaceMakesTheNextCheckInWork) {
  PutStudent(kRegisterFileName, keys_, 3, 7, "Орлова М. В.", 1, {});
  TForm1& form = OpenWindow();
  const std::filesystem::path kept = "kept.dat";
  std::filesystem::rename(kRegisterFileName, kept);
  CheckIn(3, 7, 1);
  ASSERT_EQ(view_.boxes, Texts{"File not found"});

  std::filesystem::rename(kept, kRegisterFileName);
  // The button alone is enough, because the failed check-in left the identification fields filled.
  form.Button2Click();
  EXPECT_EQ(view_.Text(Control::NameField), "Орлова М. В.");
  EXPECT_TRUE(InAnsweringState());
}

// Cancel switches only the buttons back. The typed 4, the verdicts and the locks on answers 3 and
// 6, from mask 0b100100, all stay until the next check-in.
TEST_F(CheckInTest, CancelReturnsToIdentificationAndKeepsLockedFields) {
  PutStudent(kRegisterFileName, keys_, 1, 2, "Б", 3, {0b100100, 2});
  TForm1& form = OpenWindow();
  CheckIn(1, 2, 3);
  Change(Control::AnswerField1, "4");
  form.Button4Click();
  EXPECT_TRUE(InIdentificationState());
  EXPECT_EQ(view_.Text(Control::AnswerField1), "4");
  EXPECT_EQ(AnswerFieldsEnabled(), (std::array<bool, 6>{true, true, false, true, true, false}));
  EXPECT_EQ(VerdictTexts(), (Six{"", "", "ВЕРНО", "", "", "ВЕРНО"}));
  EXPECT_EQ(view_.Text(Control::AnswersHeading), "ОТВЕТЫ: попыток 2");
}

}  // namespace
}  // namespace ortan::testing
