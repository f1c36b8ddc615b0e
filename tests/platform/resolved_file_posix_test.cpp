#include "platform/resolved_file.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_dir.h"

namespace ortan {
namespace {

// A folder of names that lead on: `real/Spisok.dat` a file, `real/copy` and `elsewhere` folders,
// links to the file relative and absolute, through a linked folder, a link to a link, a link to
// nothing and two links to each other.
class ResolvedFilePosix : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_ / "real");
    std::filesystem::create_directories(dir_ / "elsewhere");
    WriteBytes(dir_ / "real" / "Spisok.dat", "register");
    std::filesystem::create_directory_symlink(dir_ / "real", dir_ / "linked");
    std::filesystem::create_symlink("Spisok.dat", dir_ / "real" / "same");
    std::filesystem::create_symlink("../real/Spisok.dat", dir_ / "elsewhere" / "up");
    std::filesystem::create_symlink(dir_ / "elsewhere" / "up", dir_ / "twice");
    std::filesystem::create_symlink("missing.dat", dir_ / "dangling");
    std::filesystem::create_symlink("loop-b", dir_ / "loop-a");
    std::filesystem::create_symlink("loop-a", dir_ / "loop-b");
  }
  const ScratchDir dir_;
};

// Whatever the way to it, the register's own file, named by its own name.
TEST_F(ResolvedFilePosix, FollowsTheLinksInTheNamesOwnPlaceToTheFile) {
  const std::filesystem::path file = dir_ / "real" / "Spisok.dat";
  for (const std::filesystem::path& name :
       {file, dir_ / "real" / "same", dir_ / "elsewhere" / "up", dir_ / "twice",
        dir_ / "linked" / "Spisok.dat", dir_ / "linked" / "same"}) {
    const std::filesystem::path resolved = ResolvedFile(name);
    EXPECT_TRUE(resolved.is_absolute()) << name;
    EXPECT_EQ(resolved.filename(), "Spisok.dat") << name;
    EXPECT_FALSE(std::filesystem::is_symlink(resolved)) << name;
    EXPECT_TRUE(std::filesystem::equivalent(resolved, file)) << name;
  }
}

TEST_F(ResolvedFilePosix, AFileNamedFromTheWorkingFolderIsNamedInFull) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir_ / "real");
  const std::filesystem::path folder = std::filesystem::current_path();
  const std::filesystem::path resolved = ResolvedFile("same");
  std::filesystem::current_path(before);
  EXPECT_EQ(resolved, folder / "Spisok.dat");
}

TEST_F(ResolvedFilePosix, ANameThatLeadsToNoFileIsLeftAsGiven) {
  for (const std::filesystem::path& name :
       {dir_ / "missing.dat", dir_ / "dangling", dir_ / "loop-a",
        dir_ / "real" / "Spisok.dat" / "below"}) {
    EXPECT_EQ(ResolvedFile(name), name);
  }
}

}  // namespace
}  // namespace ortan
