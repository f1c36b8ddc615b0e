// Register commands failing through POSIX machinery: another user, a full device, a file size
// limit.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "register/child_process.h"
#include "support/under_ci.h"
#include "tools/register_commands_fixture.h"

namespace ortan {
namespace {

TEST_F(RegisterCommands, SetOnARegisterThatCannotBeWrittenIsDenied) {
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  const std::string before = ReadBytes(registerFile);
  const std::string outcome = RunWithoutWriteAccess(registerFile, [&] {
    const ToolRun run = Run({"set", registerFile, "1", "1", "1", "--count", "1"});
    return std::to_string(run.status) + " " + run.err;
  });
  EXPECT_EQ(outcome, "1 ortan-register: " + registerFile + ": File access denied\n");
  EXPECT_EQ(ReadBytes(registerFile), before);
}

// A write that fails for want of space is "Disk full" in the register's own tests; the tool does
// not write into a device at all.
TEST_F(RegisterCommands, SetOnAFullDeviceIsRefusedAsADevice) {
  if (::access("/dev/full", R_OK | W_OK) != 0) {
    ORTAN_CANNOT_RUN("needs /dev/full");
  }
  std::filesystem::create_symlink("/dev/full", registerFile);
  const ToolRun run = Run({"set", registerFile, "1", "1", "1", "--count", "1"});
  EXPECT_EQ(run.status, kExitFailed);
  EXPECT_EQ(run.err, "ortan-register: " + registerFile + ": Is a device, not a file\n");
}

TEST_F(RegisterCommands, InitThatRunsOutOfSpaceLeavesNothingBehind) {
  WriteBytes(classListFile, kSmallClass);
  // A file size limit below the register's size makes the write fail part-way, as a full disk
  // would; the limit must not touch the test process itself.
  const ChildResult child = RunInChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const ToolRun run = Run({"init", registerFile, "--from", classListFile});
    return std::to_string(run.status) + " " + run.err;
  });
  EXPECT_EQ(child.exitStatus, 0);
  EXPECT_EQ(child.text, "1 ortan-register: " + registerFile + ": Disk full\n");
  EXPECT_EQ(DirectoryEntries(), (std::vector<std::string>{"class.csv"}));
}

}  // namespace
}  // namespace ortan
