// A student's sessions, driven through the real Win32 controls as a student would drive them.
#include "win32/win32_fixture.h"

namespace ortan::testing {
namespace {

using AcceptanceWin32Test = Win32WindowTest;

// Topic 1, group 1, list number 1: reference answers 649, 7, 761, 397, 499, 42.
constexpr int kGroup = 1;
constexpr int kNumber = 1;
constexpr int kTopic = 1;

TEST_F(AcceptanceWin32Test, MissingRegisterEndsTheProgramOnOk) {
  // SetUp has already put an empty register in the scratch directory, so it must go before
  // OpenWindow for start-up to find none. The box is not scripted and gets its default button.
  std::filesystem::remove(kRegisterFileName);
  win32::Form1Window& window = OpenWindow();
  EXPECT_EQ(boxes_, Texts{kMissingRegisterText});
  EXPECT_TRUE(window.form().TerminationRequested());
  EXPECT_TRUE(QuitPosted());
  EXPECT_TRUE(InIdentificationState());
}

TEST_F(AcceptanceWin32Test, CheckInConfirmAndCheckRecordTheRightAnswers) {
  // The empty braces give a progress of no correct answers and no attempts, which is why the
  // caption below counts 0.
  PutStudent(kRegisterFileName, keys_, kGroup, kNumber, "Иванова А. С.", kTopic, {});
  OpenWindow();
  CheckIn(kGroup, kNumber, kTopic);
  EXPECT_EQ(Text("Edit4"), "Иванова А. С.");
  EXPECT_EQ(Text("abcRotLabel6"), "ОТВЕТЫ: попыток 0");
  ASSERT_TRUE(InAnsweringState());

  // 40 is exactly 2 from 42, whose relative bound is 0.84: wrong.
  Type("Edit5", "649");
  Type("Edit6", "7");
  Type("Edit7", "761");
  Type("Edit10", "40");
  Click("Button3");

  const char* const labels[] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};
  const char* const verdicts[] = {"ВЕРНО", "ВЕРНО", "ВЕРНО", "", "", "ОШИБКА"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Text(labels[i]), verdicts[i]) << labels[i];
  // Bit i of the mask stands for answer i + 1: answers 1 to 3 set bits 0 to 2, while the wrong
  // sixth and the two empty ones leave theirs clear. The whole check counts as one attempt.
  EXPECT_EQ(ReadProgress(kRegisterFileName, keys_, kGroup, kNumber, kTopic),
            (Progress{0b000111, 1}));
  // boxes_ gathers texts from the moment the window opens, so a single entry shows that the check
  // itself raised no box.
  EXPECT_EQ(boxes_, Texts{kConfirmText});
  EXPECT_TRUE(InIdentificationState());

  // The next check-in locks the answers found correct.
  CheckIn(kGroup, kNumber, kTopic);
  EXPECT_EQ(Text("abcRotLabel6"), "ОТВЕТЫ: попыток 1");
  const char* const fields[] = {"Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Enabled(fields[i]), i >= 3) << fields[i];
}

TEST_F(AcceptanceWin32Test, AnsweringNoLeavesTheIdentificationState) {
  PutStudent(kRegisterFileName, keys_, kGroup, kNumber, "Б", kTopic, {});
  // Must be scripted by the box's exact text; otherwise the fixture would give the default answer,
  // Yes.
  answers_[kConfirmText] = BoxAnswer::No;
  OpenWindow();
  CheckIn(kGroup, kNumber, kTopic);
  EXPECT_EQ(Text("Edit4"), "Б");
  EXPECT_TRUE(InIdentificationState());
}

TEST_F(AcceptanceWin32Test, FourteenthCheckIsRefusedAndNothingIsWritten) {
  // No correct answers and 13 attempts already used, so the click below asks for the fourteenth.
  PutStudent(kRegisterFileName, keys_, kGroup, kNumber, "Б", kTopic, {0, 13});
  OpenWindow();
  CheckIn(kGroup, kNumber, kTopic);
  Type("Edit5", "649");
  // Taken after the check-in, so the comparison covers only what Button3 does.
  const auto before = FileBytes(kRegisterFileName);
  Click("Button3");
  EXPECT_EQ(boxes_, (Texts{kConfirmText, kRefusedText}));
  EXPECT_EQ(FileBytes(kRegisterFileName), before);
  // 649 is the right first answer, yet a refused check shows no verdict for it.
  EXPECT_EQ(Text("Label1"), "");
  EXPECT_TRUE(InAnsweringState());
}

TEST_F(AcceptanceWin32Test, TopicWithoutSolverGetsItsErrorBox) {
  OpenWindow();
  // The register is still empty here: the check-in reaches the answering state without a student
  // record, and the topic is missed only at Button3.
  CheckIn(kGroup, kNumber, 16);
  ASSERT_TRUE(InAnsweringState());
  const auto before = FileBytes(kRegisterFileName);
  Click("Button3");
  EXPECT_EQ(boxes_, (Texts{kConfirmText, kMissingTopicText}));
  EXPECT_EQ(FileBytes(kRegisterFileName), before);
  EXPECT_TRUE(InIdentificationState());
}

TEST_F(AcceptanceWin32Test, RegisterRemovedAfterStartUpShowsTheErrorBox) {
  OpenWindow();
  // Removed only after OpenWindow, so start-up passes and the check-in is the first to miss the
  // file. The single box recorded shows that the confirmation is never asked.
  std::filesystem::remove(kRegisterFileName);
  CheckIn(kGroup, kNumber, kTopic);
  ASSERT_EQ(boxes_.size(), 1U);
  EXPECT_EQ(boxes_[0], "File not found");
  EXPECT_TRUE(InIdentificationState());
}

TEST_F(AcceptanceWin32Test, ClosingTheWindowEndsTheProgram) {
  win32::Form1Window& window = OpenWindow();
  // QuitPosted takes WM_QUIT off the queue, so this also ensures that the one found below comes
  // from WM_CLOSE.
  EXPECT_FALSE(QuitPosted());
  SendMessageW(window.handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(QuitPosted());
}

}  // namespace
}  // namespace ortan::testing
