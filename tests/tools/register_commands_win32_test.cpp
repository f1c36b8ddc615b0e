// Register commands on what Windows does its own way: the read-only attribute.
#include <string>

#include <gtest/gtest.h>

#include "platform/utf8_path.h"
#include "support/read_only_win32.h"
#include "tools/register_commands_fixture.h"

namespace ortan {
namespace {

TEST_F(RegisterCommands, SetOnAReadOnlyRegisterIsDenied) {
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  const std::string before = ReadBytes(registerFile);
  // Taken after Init, which must be able to write the register, and kept as a local so that it
  // lasts through the run below.
  const ReadOnlyAttribute readOnly(PathFromUtf8(registerFile));
  // Where the attribute does not stop writing, set would succeed and the test would prove nothing.
  if (!readOnly.Enforced()) GTEST_SKIP() << "the read-only attribute is not enforced here";
  const ToolRun run = Run({"set", registerFile, "1", "1", "1", "--count", "1"});
  EXPECT_EQ(run.status, kExitFailed);
  EXPECT_EQ(run.err, "ortan-register: " + registerFile + ": File access denied\n");
  EXPECT_EQ(ReadBytes(registerFile), before);
}

}  // namespace
}  // namespace ortan
