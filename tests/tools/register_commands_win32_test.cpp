// Register commands on what Windows does its own way: the read-only attribute.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "register/utf8_path.h"
#include "tools/register_commands_fixture.h"

namespace ortan {
namespace {

TEST_F(RegisterCommands, SetOnAReadOnlyRegisterIsDenied) {
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  const std::string before = ReadBytes(registerFile);
  const std::filesystem::path file = PathFromUtf8(registerFile);
  ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
  const ToolRun run = Run({"set", registerFile, "1", "1", "1", "--count", "1"});
  ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);  // the scratch folder goes afterwards
  EXPECT_EQ(run.status, kExitFailed);
  EXPECT_EQ(run.err, "ortan-register: " + registerFile + ": File access denied\n");
  EXPECT_EQ(ReadBytes(registerFile), before);
}

}  // namespace
}  // namespace ortan
