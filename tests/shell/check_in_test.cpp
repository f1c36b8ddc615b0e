/*
 * Covers the window from its opening to the end of a check-in: the state it starts in, the range
 * filter of the identification fields, and what a check-in shows, locks or clears. FakeDialogs
 * supplies the answers to the boxes, so a test has to script them before the step that shows the
 * box. The register made by the fixture is changed, moved or cut short to provoke the error paths.
 * Afterwards the enabled buttons tell the state, and the recorded dialogs tell which path was
 * taken.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>

#include "shell/window_fixture.h"

namespace ortan::testing {
namespace {

using CheckInTest = WindowTest;
using StartUpTest = WindowTest;
using IdentificationFilterTest = WindowTest;

TEST_F(StartUpTest, OpensInIdentificationStateWithDesignTexts) {
  TForm1& form = OpenWindow();
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_FALSE(form.TerminationRequested());
  EXPECT_TRUE(InIdentificationState());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("ОРТАН5"));
  EXPECT_EQ(form.size(), QSize(688, 409));
  EXPECT_EQ(form.Edit1->text(), "1");
  EXPECT_EQ(form.Edit2->text(), "1");
  EXPECT_EQ(form.Edit3->text(), "1");
  EXPECT_TRUE(form.Edit4->isReadOnly());
  EXPECT_EQ(form.abcRotLabel6->caption(), QStringLiteral("ОТВЕТЫ"));
  EXPECT_EQ(VerdictTexts(), (std::array<std::string, 6>{}));
  // The answer fields are open to typing even before a check-in; the two states differ in their
  // buttons, not in these fields.
  for (QLineEdit* field : AnswerFields()) EXPECT_TRUE(field->isEnabled());
}

TEST_F(StartUpTest, MissingRegisterAnsweredOkEndsTheProgram) {
  // The fixture has already created the register, and the window looks for it while it is being
  // built, so it must go before OpenWindow.
  std::filesystem::remove(kRegisterFileName);
  TForm1& form = OpenWindow();
  EXPECT_EQ(dialogs_.shown, std::vector<std::string>{"MissingRegister"});
  EXPECT_TRUE(form.TerminationRequested());
  EXPECT_TRUE(InIdentificationState());
}

TEST_F(StartUpTest, MissingRegisterClosedRunsOnAndEveryCheckInFails) {
  std::filesystem::remove(kRegisterFileName);
  // The box appears during construction, so its answer has to be set before OpenWindow. Closed
  // lets the program run on, whereas the default Ok asks for its end.
  dialogs_.missingRegister = MissingRegisterAnswer::Closed;
  TForm1& form = OpenWindow();
  EXPECT_FALSE(form.TerminationRequested());
  CheckIn(1, 1, 1);
  EXPECT_EQ(dialogs_.shown, (std::vector<std::string>{"MissingRegister", "Error: File not found"}));
  EXPECT_TRUE(InIdentificationState());
}

TEST_F(StartUpTest, UnusableKeySeedIsReportedAndEndsTheProgram) {
  ::setenv(kKeySeedVariable, "seven", 1);
  // The seed is read while the window is built. The variable is removed again before the first
  // assertion, since a failing ASSERT returns early and would leave it set for later tests. The
  // fixture's own keys_ were built earlier and are not affected.
  TForm1& form = OpenWindow();
  ::unsetenv(kKeySeedVariable);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  // rfind with position 0 can match only at the very start, which makes this a test of the prefix;
  // the rest of the message is left open.
  EXPECT_EQ(dialogs_.shown[0].rfind("Error: ORTAN_KEY_SEED", 0), 0u) << dialogs_.shown[0];
  EXPECT_TRUE(form.TerminationRequested());
}

TEST_F(IdentificationFilterTest, KeystrokeThatLeavesTheRangeWipesTheField) {
  TForm1& form = OpenWindow();
  // Type sends keys to the field as it stands, so the initial "1" has to go first. Then "1" is in
  // range, "13" is above 12 and wipes the field, and the trailing space in "1 " wipes it too.
  form.Edit1->clear();
  Type(form.Edit1, "1");
  EXPECT_EQ(form.Edit1->text(), "1");
  Type(form.Edit1, "3");
  EXPECT_EQ(form.Edit1->text(), "");
  Type(form.Edit1, "1 ");
  EXPECT_EQ(form.Edit1->text(), "");
}

// Whole texts, as a paste or an insertion before digits already typed would give them.
TEST_F(IdentificationFilterTest, KeepsOnlyNumbersInTheFieldsRange) {
  TForm1& form = OpenWindow();
  // The upper limits are 12, 40 and 30 for the three fields. A "$" or "x" marks hexadecimal: "$C"
  // is 12 and stays, "$D" is 13 and goes, "x28" is 2 * 16 + 8 = 40 and stays. A leading space,
  // plus or zero is accepted, a trailing space is not, and an accepted text is kept as written
  // instead of being rewritten as a number.
  const struct {
    QLineEdit* field;
    QString text;
    bool kept;
  } cases[] = {
      {form.Edit1, "0", false},  {form.Edit1, "05", true},  {form.Edit1, "$C", true},
      {form.Edit1, "1 ", false}, {form.Edit1, "$D", false}, {form.Edit1, "-", false},
      {form.Edit1, " 7", true},  {form.Edit1, "+12", true}, {form.Edit1, "1.0", false},
      {form.Edit2, "40", true},  {form.Edit2, "41", false}, {form.Edit2, "x28", true},
      {form.Edit3, "30", true},  {form.Edit3, "31", false}, {form.Edit3, "16", true},
  };
  for (const auto& c : cases) {
    c.field->setText(c.text);
    EXPECT_EQ(c.field->text(), c.kept ? c.text : QString())
        << c.field->objectName().toStdString() << " \"" << c.text.toStdString() << '"';
  }
}

TEST_F(CheckInTest, ConfirmedCheckInLocksTheAnswersFoundCorrect) {
  // The mask 0b1001 has bits 0 and 3 set, so answers 1 and 4 count as solved: they show their
  // verdict and their fields are locked.
  PutStudent(kRegisterFileName, keys_, 4, 23, "Кузнецов П. Р.", 9, {0b1001, 5});
  TForm1& form = OpenWindow();
  CheckIn(4, 23, 9);
  EXPECT_EQ(dialogs_.shown, std::vector<std::string>{"ConfirmInput"});
  EXPECT_EQ(form.Edit4->text(), QStringLiteral("Кузнецов П. Р."));
  EXPECT_TRUE(InAnsweringState());
  EXPECT_EQ(form.abcRotLabel6->caption(), QStringLiteral("ОТВЕТЫ: попыток 5"));
  EXPECT_EQ(VerdictTexts(), (std::array<std::string, 6>{"ВЕРНО", "", "", "ВЕРНО", "", ""}));
  const bool enabled[] = {false, true, true, false, true, true};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(AnswerFields()[i]->isEnabled(), enabled[i]) << i;
}

TEST_F(CheckInTest, MaskBitsAboveTheSixAnswersAreIgnored) {
  // Of the set bits 7, 6 and 1 only bit 1 belongs to an answer, the second. The count 255 is the
  // largest a byte holds and must be shown unsigned; it also shows that a used-up count does not
  // stop the check-in itself.
  PutStudent(kRegisterFileName, keys_, 1, 1, "Б", 1, {0b11000010, 255});
  TForm1& form = OpenWindow();
  CheckIn(1, 1, 1);
  EXPECT_EQ(form.abcRotLabel6->caption(), QStringLiteral("ОТВЕТЫ: попыток 255"));
  EXPECT_EQ(VerdictTexts(), (std::array<std::string, 6>{"", "ВЕРНО", "", "", "", ""}));
}

TEST_F(CheckInTest, ConfirmationClosedByItsCloseBoxCountsAsYes) {
  // Closed is a value of its own, distinct from No, and the window goes on to the answering state
  // with it.
  dialogs_.confirmation = Confirmation::Closed;
  OpenWindow();
  CheckIn(2, 2, 2);
  EXPECT_TRUE(InAnsweringState());
}

TEST_F(CheckInTest, AnswerNoShowsTheNameAndStaysInIdentification) {
  PutStudent(kRegisterFileName, keys_, 12, 40, "Яковлева А. Б.", 30, {0b111111, 3});
  TForm1& form = OpenWindow();
  // Planted so that its removal can be seen: the check-in clears old answers even when the student
  // then says No.
  form.Edit5->setText("12");
  dialogs_.confirmation = Confirmation::No;
  CheckIn(12, 40, 30);
  EXPECT_EQ(form.Edit4->text(), QStringLiteral("Яковлева А. Б."));
  EXPECT_TRUE(InIdentificationState());
  EXPECT_EQ(form.abcRotLabel6->caption(), QStringLiteral("ОТВЕТЫ"));
  EXPECT_EQ(form.Edit5->text(), "");
  // The stored mask has six bits set, so a Yes would have shown six verdicts and locked the
  // fields. With No none of that progress may appear, although the name does.
  EXPECT_EQ(VerdictTexts(), (std::array<std::string, 6>{}));
  for (QLineEdit* field : AnswerFields()) EXPECT_TRUE(field->isEnabled());
}

TEST_F(CheckInTest, EmptyFieldOnlyClearsAnswersAndVerdicts) {
  PutStudent(kRegisterFileName, keys_, 1, 1, "Б", 1, {0b1, 1});
  TForm1& form = OpenWindow();
  CheckIn(1, 1, 1);
  // Button2 is disabled while answering, and click() does nothing on a disabled button, so the
  // window must first go back to identification.
  form.Button4->click();
  form.Edit6->setText("3.5");
  form.Edit2->clear();
  form.Button2->click();
  // The single entry comes from the first check-in; with the number field empty the second click
  // asks nothing.
  EXPECT_EQ(dialogs_.shown, std::vector<std::string>{"ConfirmInput"});
  EXPECT_EQ(form.Edit6->text(), "");
  EXPECT_EQ(VerdictTexts(), (std::array<std::string, 6>{}));
  EXPECT_FALSE(form.Edit5->isEnabled());  // only a confirmed check-in sets the fields
  EXPECT_EQ(form.Edit4->text(), "Б");
  EXPECT_TRUE(InIdentificationState());
}

TEST_F(CheckInTest, RegisterRemovedAfterStartUpIsReportedAndTheWindowStaysUsable) {
  PutStudent(kRegisterFileName, keys_, 3, 7, "Орлова М. В.", 1, {});
  TForm1& form = OpenWindow();
  const std::filesystem::path kept = "kept.dat";
  // Renamed instead of removed, so that the same register can be put back further down.
  std::filesystem::rename(kRegisterFileName, kept);
  form.Edit7->setText("1");
  CheckIn(3, 7, 1);
  EXPECT_EQ(dialogs_.shown, std::vector<std::string>{"Error: File not found"});
  EXPECT_EQ(form.Edit7->text(), "");
  EXPECT_EQ(form.Edit4->text(), "");
  EXPECT_TRUE(InIdentificationState());

  std::filesystem::rename(kept, kRegisterFileName);
  // The identification fields still hold 3, 7 and 1, so after the failure a click alone is enough
  // to check in.
  form.Button2->click();
  EXPECT_EQ(form.Edit4->text(), QStringLiteral("Орлова М. В."));
  EXPECT_TRUE(InAnsweringState());
}

TEST_F(CheckInTest, ShortRegisterIsReported) {
  // Forty whole records remain, and that of group 2, number 1 lies beyond them. The file opens as
  // usual and the failure comes from the read.
  std::filesystem::resize_file(kRegisterFileName, kRecordSize * 40);
  OpenWindow();
  CheckIn(2, 1, 1);
  EXPECT_EQ(dialogs_.shown, std::vector<std::string>{"Error: Read beyond end of file"});
  EXPECT_TRUE(InIdentificationState());
}

TEST_F(CheckInTest, CancelReturnsToIdentificationAndKeepsLockedFields) {
  // Bits 2 and 5 stand for answers 3 and 6, whose fields are Edit7 and Edit10.
  PutStudent(kRegisterFileName, keys_, 1, 2, "Б", 3, {0b100100, 2});
  TForm1& form = OpenWindow();
  CheckIn(1, 2, 3);
  form.Edit5->setText("4");
  form.Button4->click();
  EXPECT_TRUE(InIdentificationState());
  // Cancelling changes only the buttons: the typed answer, the locks, the verdicts and the count
  // stay until the next check-in.
  EXPECT_EQ(form.Edit5->text(), "4");
  EXPECT_FALSE(form.Edit7->isEnabled());
  EXPECT_FALSE(form.Edit10->isEnabled());
  EXPECT_EQ(VerdictTexts(), (std::array<std::string, 6>{"", "", "ВЕРНО", "", "", "ВЕРНО"}));
  EXPECT_EQ(form.abcRotLabel6->caption(), QStringLiteral("ОТВЕТЫ: попыток 2"));
}

}  // namespace
}  // namespace ortan::testing
