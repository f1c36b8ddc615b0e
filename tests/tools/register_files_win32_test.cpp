// A register that Windows keeps read-only can still be inspected.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/utf8_path.h"
#include "support/read_only_win32.h"
#include "tools/register_commands_fixture.h"

namespace ortan {
namespace {

class ReadOnlyRegister : public RegisterCommands,
                         public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(ReadOnlyRegister, CanBeInspected) {
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  // Init and set both write to the register, so they have to run before the read-only attribute
  // object is made.
  ASSERT_EQ(Run({"set", registerFile, "1", "1", "1", "--count", "4"}).status, kExitDone);
  const ReadOnlyAttribute readOnly(PathFromUtf8(registerFile));
  if (!readOnly.Enforced()) GTEST_SKIP() << "the read-only attribute is not enforced here";
  std::vector<std::string> args = GetParam();
  // The command name is the first element of each parameter, so the path goes in right after it:
  // {"list"} would become {"list", registerFile}. An empty parameter would make begin() + 1
  // invalid.
  args.insert(args.begin() + 1, registerFile);
  const ToolRun run = Run(args);
  EXPECT_EQ(run.status, kExitDone);
  EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Commands, ReadOnlyRegister, testing::ValuesIn(kReadingCommands));

}  // namespace
}  // namespace ortan
