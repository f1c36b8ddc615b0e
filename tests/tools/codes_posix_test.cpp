#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/file_permissions_posix.h"
#include "tools/codes_fixture.h"
#include "tools/tool.h"

namespace ortan {
namespace {

// The sheet holds the codes in the clear: whatever the umask and whatever was in its place, only
// its owner may read it, and it is never written through a link.
class CodeSheetFile : public Codes {
 protected:
  void SetUp() override {
    Codes::SetUp();
    umask_ = ::umask(022);
  }
  void TearDown() override {
    ::umask(umask_);
    Codes::TearDown();
  }
  mode_t umask_ = 0;
};

TEST_F(CodeSheetFile, IsTheOwnersAloneWhateverItReplaces) {
  const std::filesystem::path sheet = dir / "codes.html";
  ASSERT_EQ(RunCodes({registerFile, "--group", "1", "-o", sheet.string()}).status, kExitDone);
  EXPECT_EQ(Permissions(sheet), 0600);
  ::chmod(sheet.c_str(), 0666);
  ASSERT_EQ(RunCodes({registerFile, "--group", "2", "-o", sheet.string()}).status, kExitDone);
  EXPECT_EQ(Permissions(sheet), 0600);
  EXPECT_EQ(SlipCodes(ReadBytes(sheet)).size(), 1u);
}

TEST_F(CodeSheetFile, ALinkInItsPlaceIsReplacedAndItsTargetLeftAlone) {
  const std::filesystem::path target = dir / "shared.html";
  const std::filesystem::path sheet = dir / "codes.html";
  WriteBytes(target, "shared\n");
  ::chmod(target.c_str(), 0666);
  std::filesystem::create_symlink(target, sheet);
  const ToolRun run = RunCodes({registerFile, "-o", sheet.string()});
  ASSERT_EQ(run.status, kExitDone) << run.err;
  EXPECT_EQ(ReadBytes(target), "shared\n");
  EXPECT_EQ(Permissions(target), 0666);
  EXPECT_FALSE(std::filesystem::is_symlink(sheet));
  EXPECT_EQ(Permissions(sheet), 0600);
  EXPECT_EQ(SlipCodes(ReadBytes(sheet)).size(), 3u);
}

// A private state that others may change is refused before any code is drawn.
TEST_F(Codes, APrivateStateOthersMayWriteIsRefused) {
  std::filesystem::create_directory(State());
  ::chmod(State().c_str(), 0770);
  const ToolRun run = RunCodes({registerFile});
  EXPECT_EQ(run.status, kExitFailed);
  EXPECT_EQ(run.err, "ortan-register: " + State().string() +
                         ": may be written by other users; it must be the service's user's alone "
                         "(chmod 700)\n");
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(std::filesystem::exists(CodesFile()));
}

}  // namespace
}  // namespace ortan
