/*
 * Exercises the check of typed answers from the form's handler down to the register file. A test
 * prepares a student's row if it needs one, opens the window, checks in, fills the answer fields
 * and calls Button3Click. It then compares the boxes, the verdict labels, the window's state and
 * the stored progress. That progress is a bit mask of answers found right, lowest bit for the
 * first answer, with the count of checks made. Where a check must leave no trace, the register's
 * bytes are taken after the check-in and compared again afterwards.
 */
#include <filesystem>

#include "checker/journal_line.h"
#include "checker/journal_recorder.h"
#include "platform/fault_injection.h"
#include "register/journal_file.h"
#include "window/window_fixture.h"

namespace ortan::testing {
namespace {

// Topic 1's reference answers for group 1, list number 1.
constexpr int kGroup = 1;
constexpr int kNumber = 1;
constexpr int kTopic = 1;  // answers 649, 7, 761, 397, 499, 42

using AnswerCheckTest = WindowTest;

TEST_F(AnswerCheckTest, JudgesOpenAnswersAndRecordsTheNewlyCorrectOnes) {
  PutStudent(kRegisterFileName, keys_, kGroup, kNumber, "Б", kTopic, {0b000001, 4});
  TForm1& form = OpenWindow();
  CheckIn(kGroup, kNumber, kTopic);
  ASSERT_TRUE(InAnsweringState());

  // 7.5 is within 2 of 7; 700 is 61 from 761 (bound 15.22); 498 is close to 499; 44 is exactly
  // 2 from 42 and so wrong, its relative bound being 0.84.
  SetAnswers({"", "7.5", "700", "", "498", "44"});
  form.Button3Click();

  // The first answer is empty yet reads as right, because its bit was already set in the stored
  // mask. The fourth is empty with no bit, so it gets no verdict.
  EXPECT_EQ(VerdictTexts(), (Six{"ВЕРНО", "ВЕРНО", "ОШИБКА", "", "ВЕРНО", "ОШИБКА"}));
  // Bits for answers 2 and 5 join the old bit: 000001 | 000010 | 010000 = 010011. The count goes
  // from 4 to 5 once for the whole check, however many answers were judged.
  EXPECT_EQ(ReadProgress(kRegisterFileName, keys_, kGroup, kNumber, kTopic),
            (Progress{0b010011, 5}));
  EXPECT_EQ(view_.boxes, Texts{kConfirmText});
  EXPECT_TRUE(InIdentificationState());
  // The fields and the count change only at the next check-in.
  EXPECT_EQ(AnswerFieldsEnabled(), (std::array<bool, 6>{false, true, true, true, true, true}));
  EXPECT_EQ(view_.Text(Control::AnswersHeading), "ОТВЕТЫ: попыток 4");
}

TEST_F(AnswerCheckTest, ThirteenthCheckIsTheLastOne) {
  // Twelve checks are stored, so one more is still accepted and brings the count to 13; the
  // refusal starts from there.
  PutStudent(kRegisterFileName, keys_, kGroup, kNumber, "Б", kTopic, {0b100000, 12});
  TForm1& form = OpenWindow();
  CheckIn(kGroup, kNumber, kTopic);
  form.Button3Click();  // with every field empty it still counts
  EXPECT_EQ(ReadProgress(kRegisterFileName, keys_, kGroup, kNumber, kTopic),
            (Progress{0b100000, 13}));
  EXPECT_EQ(VerdictTexts(), (Six{"", "", "", "", "", "ВЕРНО"}));

  CheckIn(kGroup, kNumber, kTopic);
  EXPECT_EQ(view_.Text(Control::AnswersHeading), "ОТВЕТЫ: попыток 13");
  const auto before = FileBytes(kRegisterFileName);
  SetAnswers({"649", "", "", "", "", ""});
  form.Button3Click();
  EXPECT_EQ(view_.boxes, (Texts{kConfirmText, kConfirmText, kRefusedText}));
  // A refusal leaves the window in the answering state, while a completed check returns it to
  // identification.
  EXPECT_TRUE(InAnsweringState());
  EXPECT_EQ(VerdictTexts(), (Six{"", "", "", "", "", "ВЕРНО"}));
  EXPECT_EQ(FileBytes(kRegisterFileName), before);
}

TEST_F(AnswerCheckTest, TopicWithoutSolverIsReportedAndNothingIsWritten) {
  TForm1& form = OpenWindow();
  // The check-in accepts topic 16; only the check finds that it has no solver.
  CheckIn(kGroup, kNumber, 16);
  ASSERT_TRUE(InAnsweringState());
  const auto before = FileBytes(kRegisterFileName);
  SetAnswers({"1", "", "", "", "", ""});
  form.Button3Click();
  EXPECT_EQ(view_.boxes, (Texts{kConfirmText, kMissingTopicText}));
  EXPECT_TRUE(InIdentificationState());
  EXPECT_EQ(VerdictTexts(), Six{});
  EXPECT_EQ(FileBytes(kRegisterFileName), before);
}

TEST_F(AnswerCheckTest, LoneMinusSignStopsTheCheckSilently) {
  TForm1& form = OpenWindow();
  CheckIn(kGroup, kNumber, kTopic);
  const auto before = FileBytes(kRegisterFileName);
  // A lone minus is a text the field's filter lets stand, but it is not a number. The two right
  // answers before it get no verdict either, so conversion of the fields has to come before any
  // judging or writing.
  SetAnswers({"649", "7", "-", "", "", ""});
  form.Button3Click();
  EXPECT_EQ(view_.boxes, Texts{kConfirmText});
  EXPECT_TRUE(InAnsweringState());
  EXPECT_EQ(VerdictTexts(), Six{});
  EXPECT_EQ(FileBytes(kRegisterFileName), before);
}

TEST_F(AnswerCheckTest, EmptyIdentificationFieldStopsTheCheckSilently) {
  TForm1& form = OpenWindow();
  CheckIn(kGroup, kNumber, kTopic);
  const auto before = FileBytes(kRegisterFileName);
  // Emptied after the check-in, so the check has no topic to work with even though the window is
  // in the answering state.
  Change(Control::TopicField, "");
  SetAnswers({"649", "", "", "", "", ""});
  form.Button3Click();
  EXPECT_EQ(view_.boxes, Texts{kConfirmText});
  EXPECT_TRUE(InAnsweringState());
  EXPECT_EQ(VerdictTexts(), Six{});
  EXPECT_EQ(FileBytes(kRegisterFileName), before);
}

TEST_F(AnswerCheckTest, RegisterRemovedAfterCheckInIsReportedAndNothingChanges) {
  TForm1& form = OpenWindow();
  CheckIn(kGroup, kNumber, kTopic);
  // The file goes away between check-in and check, so the check has to open it anew and meet the
  // error itself.
  std::filesystem::remove(kRegisterFileName);
  SetAnswers({"649", "", "", "", "", ""});
  form.Button3Click();
  EXPECT_EQ(view_.boxes, (Texts{kConfirmText, "File not found"}));
  EXPECT_TRUE(InAnsweringState());
  EXPECT_EQ(VerdictTexts(), Six{});
}

TEST_F(AnswerCheckTest, AFailedWriteBackShowsTheVerdictsAndTheRunTimeMessage) {
  TForm1& form = OpenWindow();
  CheckIn(kGroup, kNumber, kTopic);
  ASSERT_TRUE(InAnsweringState());
  const auto before = FileBytes(kRegisterFileName);
  // Far from 649, so the verdict is wrong; it is shown although the write that should count the
  // check fails.
  SetAnswers({"100000", "", "", "", "", ""});
  {
    // The first write is the journal's line, the second the record's.
    const InjectedFault fault(FileOperation::Write, kDiskFullError, 2);
    form.Button3Click();
    EXPECT_TRUE(fault.happened());
  }
  EXPECT_EQ(view_.boxes, (Texts{kConfirmText, "Disk full"}));
  EXPECT_EQ(VerdictTexts()[0], "ОШИБКА");
  // The count is not raised: the failed check costs the student no attempt.
  EXPECT_EQ(FileBytes(kRegisterFileName), before);
  EXPECT_TRUE(InAnsweringState());  // the window stays usable: cancel works
  form.Button4Click();
  EXPECT_TRUE(InIdentificationState());
}

TEST_F(AnswerCheckTest, AJournalHeldByAnotherAppenderGivesTheRecordBusyBoxAndWritesNothing) {
  TForm1& form = OpenWindow();
  CheckIn(kGroup, kNumber, kTopic);
  const auto before = FileBytes(kRegisterFileName);
  // Another lab PC in the middle of its append.
  OpenFile other = OpenFile::OpenOrCreate(JournalFileFor(kRegisterFileName));
  // The lock covers one byte at the offset appenders agree on, so it stands for the right to
  // append and not for any journal text.
  ASSERT_TRUE(other.TryLock(kJournalAppendLockOffset, 1, LockKind::Exclusive));
  SetAnswers({"649", "", "", "", "", ""});
  form.Button3Click();
  EXPECT_EQ(view_.boxes, (Texts{kConfirmText, kRecordBusyMessage}));
  EXPECT_EQ(VerdictTexts(), Six{});
  EXPECT_EQ(FileBytes(kRegisterFileName), before);
  // Opening created the journal empty; a size of zero shows that the stopped check added no line.
  EXPECT_EQ(other.Size(), 0u);
  other.Close();

  // Once the other append is done the check is made, with its line.
  form.Button3Click();
  // The same answers pass without a new check-in, since the busy stop kept the window in the
  // answering state.
  EXPECT_EQ(VerdictTexts()[0], "ВЕРНО");
  // One line for two clicks: the stopped attempt left none behind.
  EXPECT_EQ(ParseJournal(ReadBytes(JournalFileFor(kRegisterFileName))).size(), 1u);
}

TEST_F(AnswerCheckTest, CheckReadsTheIdentificationFieldsAgain) {
  // Topic 2 is already used up for this student while topic 1, used for the check-in, has no
  // checks.
  PutStudent(kRegisterFileName, keys_, kGroup, kNumber, "Б", 2, {0, 13});
  TForm1& form = OpenWindow();
  CheckIn(kGroup, kNumber, kTopic);
  Change(Control::TopicField, "2");
  form.Button3Click();
  // Refused by topic 2's count of 13, so the limit is looked up for the topic in the field now,
  // not the one checked in with.
  EXPECT_EQ(view_.boxes, (Texts{kConfirmText, kRefusedText}));

  Change(Control::TopicField, "3");
  form.Button3Click();
  EXPECT_EQ(ReadProgress(kRegisterFileName, keys_, kGroup, kNumber, 3), (Progress{0, 1}));
  // The check was counted under topic 3 alone; the topic of the check-in keeps its zero.
  EXPECT_EQ(ReadProgress(kRegisterFileName, keys_, kGroup, kNumber, kTopic), (Progress{0, 0}));
}

}  // namespace
}  // namespace ortan::testing
