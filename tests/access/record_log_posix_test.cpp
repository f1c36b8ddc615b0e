/*
 * Checks on POSIX how a record log treats the mode and type of its file: an installed log is open
 * to its owner alone, and reading reports a link, a group-readable file or a directory as a fault.
 * One path goes through these states in turn, so each step starts from what the one before left
 * there.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "access/record_log.h"
#include "support/file_permissions_posix.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

constexpr RecordLogKind kKind{"ortan test records 1", "test records"};

// Takes every record, so a fault can come only from the file, not from the callback.
std::optional<std::string> FaultOf(const std::filesystem::path& file) {
  return ReadRecordLog(file, kKind, [](std::string_view) { return true; });
}

TEST(RecordLogFiles, AreTheOwnersAloneAndNoLinkIsFollowed) {
  const ScratchDir dir;
  const std::filesystem::path file = dir / "test.log";
  RecordLog log = RecordLogDraft(file, kKind, {"one"}).Install();
  log.Append("two");
  EXPECT_EQ(Permissions(file), 0600);

  // A link in the log's place is neither read nor written through: the rewrite replaces it.
  WriteBytes(dir / "elsewhere", "untouched");
  std::filesystem::remove(file);
  std::filesystem::create_symlink(dir / "elsewhere", file);
  EXPECT_NE(FaultOf(file).value_or("").find("is a link: none of its test records read"),
            std::string::npos);
  RecordLogDraft(file, kKind, {"new"}).Install().Append("more");
  EXPECT_FALSE(std::filesystem::is_symlink(file));
  EXPECT_EQ(ReadBytes(dir / "elsewhere"), "untouched");
  EXPECT_FALSE(FaultOf(file));

  ::chmod(file.c_str(), 0640);
  EXPECT_NE(FaultOf(file).value_or("").find("may be read by other users"), std::string::npos);
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  EXPECT_NE(FaultOf(file).value_or("").find("is not a regular file"), std::string::npos);
}

}  // namespace
}  // namespace ortan
