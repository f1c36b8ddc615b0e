#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/temporary_file.h"
#include "support/file_permissions_posix.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

// The one file in `folder` other than `except`.
std::filesystem::path OtherFile(const std::filesystem::path& folder, const std::string& except) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename() != except) return entry.path();
  }
  return {};
}

TEST(TemporaryFilePosix, AReplacementKeepsTheTargetsPermissions) {
  const ScratchDir dir;
  WriteBytes(dir / "target", "old");
  ::chmod((dir / "target").c_str(), 0640);
  TemporaryFile temporary(dir / "target");
  temporary.ReplaceTarget();
  EXPECT_EQ(Permissions(dir / "target"), 0640);
}

// A file of secrets is never readable by others, not even while it is being written.
TEST(TemporaryFilePosix, AnOwnerOnlyReplacementIsItsOwnersAloneFromTheStart) {
  const ScratchDir dir;
  WriteBytes(dir / "target", "old");
  ::chmod((dir / "target").c_str(), 0644);
  TemporaryFile temporary(dir / "target", ReplacementAccess::OwnerOnly);
  EXPECT_EQ(Permissions(OtherFile(dir.path(), "target")), 0600);
  temporary.ReplaceTarget();
  EXPECT_EQ(Permissions(dir / "target"), 0600);
}

}  // namespace
}  // namespace ortan
