#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "access/codes_file_cache_fixture.h"

namespace ortan {
namespace {

// The same file, the same length, the same time of change: what it holds is not read again (the
// file was changed behind the file system's back, which no writer of codes does).
TEST_F(CodesFileCacheTest, AnUnchangedFileIsNotReadAgain) {
  WriteAccessCodes(file, {{{1, 1}, "$argon2id$aaa"}});
  const auto changed = std::filesystem::last_write_time(file);
  EXPECT_EQ(Current().at({1, 1}), "$argon2id$aaa");
  const std::string text = ReadBytes(file);
  {
    std::fstream inPlace(file, std::ios::in | std::ios::out | std::ios::binary);
    inPlace.seekp(static_cast<std::streamoff>(text.rfind("aaa")));
    inPlace << "bbb";
  }
  std::filesystem::last_write_time(file, changed);
  EXPECT_EQ(Current().at({1, 1}), "$argon2id$aaa");
  std::filesystem::last_write_time(file, changed + std::chrono::seconds(1));
  EXPECT_EQ(Current().at({1, 1}), "$argon2id$bbb");
}

TEST_F(CodesFileCacheTest, ALinkInItsPlaceIsNeverFollowed) {
  WriteAccessCodes(dir / "elsewhere.codes", {{{1, 1}, "$argon2id$one"}});
  std::filesystem::create_symlink(dir / "elsewhere.codes", file);
  EXPECT_EQ(FaultOfCurrent(), CodesFault::Unreadable);
}

}  // namespace
}  // namespace ortan
