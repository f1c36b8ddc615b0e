// The window over a register shared by a lab: a record busy on another PC and a failed write.
#include <filesystem>

#include "window/window_fixture.h"

namespace ortan::testing {
namespace {

using SharedRegisterTest = WindowTest;

TEST_F(SharedRegisterTest, ARecordBusyOnAnotherPcEndsTheCheckWithAClearError) {
  TForm1& form = OpenWindow();
  CheckIn(2, 3, 1);
  ASSERT_TRUE(InAnsweringState());
  const auto before = FileBytes(kRegisterFileName);

  RegisterFile otherPc(kRegisterFileName);
  otherPc.LockRecord(RecordIndex(2, 3), LockKind::Exclusive);
  Change(Control::AnswerField1, "1");
  form.Button3Click();

  EXPECT_EQ(view_.boxes.back(), kRecordBusyMessage);
  EXPECT_EQ(FileBytes(kRegisterFileName), before);
  EXPECT_TRUE(InAnsweringState());

  otherPc.Close();  // once the other PC is done, the same check goes through
  form.Button3Click();
  EXPECT_TRUE(InIdentificationState());
  EXPECT_EQ(ReadProgress(kRegisterFileName, keys_, 2, 3, 1).count, 1);
}

TEST_F(SharedRegisterTest, ARecordBusyOnAnotherPcEndsTheCheckInToo) {
  TForm1& form = OpenWindow();
  RegisterFile otherPc(kRegisterFileName);
  otherPc.LockRecord(RecordIndex(2, 3), LockKind::Exclusive);
  CheckIn(2, 3, 1);
  EXPECT_EQ(view_.boxes, Texts{kRecordBusyMessage});
  EXPECT_TRUE(InIdentificationState());

  otherPc.Close();
  form.Button2Click();
  EXPECT_TRUE(InAnsweringState());
}

TEST_F(SharedRegisterTest, AFailedWriteShowsTheVerdictsAndTheRunTimeMessage) {
  // /dev/full reads as zeros and refuses every write, like a full disk. Zeros decode to the key
  // bytes themselves, so take a place whose topic 1 then reads as fewer than 13 checks and
  // answer 1 still open.
  const auto usable = [&](int r) {
    const Progress p = DecodeProgress(TStudentRec{}, keys_[static_cast<std::size_t>(r)], 1);
    return p.count < 13 && (p.mask & 1) == 0;
  };
  int r = 0;
  while (!usable(r)) ++r;
  TForm1& form = OpenWindow();
  std::filesystem::remove(kRegisterFileName);
  std::filesystem::create_symlink("/dev/full", kRegisterFileName);
  CheckIn(r / kPlacesPerGroup + 1, r % kPlacesPerGroup + 1, 1);
  ASSERT_TRUE(InAnsweringState());
  Change(Control::AnswerField1, "100000");
  form.Button3Click();

  EXPECT_EQ(view_.boxes.back(), "Disk full");
  EXPECT_EQ(VerdictTexts()[0], "ОШИБКА");
  EXPECT_TRUE(InAnsweringState());  // the window stays usable: cancel works
  form.Button4Click();
  EXPECT_TRUE(InIdentificationState());
}

}  // namespace
}  // namespace ortan::testing
