/*
 * Checks that replacing a file through TemporaryFile happens wholly or not at all. Replace makes a
 * temporary file for the target, writes the bytes into it and puts it in the target's place; the
 * tests then look at the target's bytes and at the names left in the folder.
 */
#include "platform/temporary_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fault_injection.h"
#include "platform/io_error.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

// The files in `folder`, by name.
std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

void Replace(const std::filesystem::path& target, const std::string& bytes) {
  TemporaryFile temporary(target);
  temporary.file().WriteAt(0, bytes.data(), bytes.size());
  // The target changes only here: a write that fails above leaves the function by its exception,
  // and `temporary` is destroyed without having replaced anything.
  temporary.ReplaceTarget();
}

TEST(TemporaryFile, ReplacesTheTargetAndLeavesNothingElse) {
  const ScratchDir dir;
  WriteBytes(dir / "target", "old");
  Replace(dir / "target", "new");
  EXPECT_EQ(ReadBytes(dir / "target"), "new");
  EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"target"});
}

// Whatever step fails, the target keeps its old content and the temporary file is gone.
TEST(TemporaryFile, AFailedStepLeavesTheTargetAsItWas) {
  for (const FileOperation operation :
       {FileOperation::Write, FileOperation::Flush, FileOperation::Close, FileOperation::Replace}) {
    const ScratchDir dir;
    WriteBytes(dir / "target", "old");
    // Starts after the target has its old content, so the fault is left for Replace to meet.
    const InjectedFault fault(operation, kDiskFullError);
    try {
      Replace(dir / "target", "new");
      ADD_FAILURE() << "no error";
    } catch (const IoError& error) {
      EXPECT_STREQ(error.what(), "Disk full");
    }
    EXPECT_TRUE(fault.happened());
    EXPECT_EQ(ReadBytes(dir / "target"), "old");
    EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"target"});
  }
}

}  // namespace
}  // namespace ortan
