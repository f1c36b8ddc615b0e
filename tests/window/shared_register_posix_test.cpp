// The window over a register on a full disk: POSIX only, through /dev/full.
#include <filesystem>

#include "window/window_fixture.h"

namespace ortan::testing {
namespace {

using SharedRegisterTest = WindowTest;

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
