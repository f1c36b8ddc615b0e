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

}  // namespace
}  // namespace ortan::testing
