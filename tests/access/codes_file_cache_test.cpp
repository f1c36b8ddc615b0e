#include "access/codes_file_cache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/scratch_dir.h"

namespace ortan {
namespace {

class CodesFileCacheTest : public ::testing::Test {
 protected:
  AccessCodes Current() { return *cache.Current(file); }
  CodesFault FaultOfCurrent() {
    try {
      cache.Current(file);
    } catch (const CodesUnavailable& unavailable) {
      return unavailable.fault();
    }
    ADD_FAILURE() << "the codes were known";
    return CodesFault::Unreadable;
  }

  const ScratchDir dir;
  const std::filesystem::path file = dir / "Spisok.codes";
  CodesFileCache cache;
};

TEST_F(CodesFileCacheTest, AChangedFileIsReadAgain) {
  EXPECT_EQ(Current(), AccessCodes{}) << "no file, no codes";
  WriteAccessCodes(file, {{{1, 1}, "$argon2id$one"}});
  EXPECT_EQ(Current(), (AccessCodes{{{1, 1}, "$argon2id$one"}}));
  WriteAccessCodes(file, {{{1, 1}, "$argon2id$one"}, {{2, 2}, "$argon2id$two"}});
  EXPECT_EQ(Current().size(), 2u);
  std::filesystem::remove(file);
  EXPECT_EQ(Current(), AccessCodes{});
}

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

TEST_F(CodesFileCacheTest, ADamagedOrOversizedFileIsUnavailableUntilMended) {
  WriteAccessCodes(file, {{{1, 1}, "$argon2id$one"}});
  const std::string good = ReadBytes(file);
  EXPECT_EQ(Current().size(), 1u);
  WriteBytes(file, good + "1 2 damaged\n");
  EXPECT_EQ(FaultOfCurrent(), CodesFault::Damaged);
  WriteBytes(file, good + std::string(kLargestCodesFile, '#'));
  EXPECT_EQ(FaultOfCurrent(), CodesFault::TooLarge);
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  EXPECT_EQ(FaultOfCurrent(), CodesFault::Unreadable);
  std::filesystem::remove(file);
  WriteBytes(dir / "elsewhere.codes", good);
  std::filesystem::create_symlink(dir / "elsewhere.codes", file);
  EXPECT_EQ(FaultOfCurrent(), CodesFault::Unreadable) << "a link is never followed";
  std::filesystem::remove(file);

  WriteBytes(file, good);
  EXPECT_EQ(Current(), (AccessCodes{{{1, 1}, "$argon2id$one"}}));
}

}  // namespace
}  // namespace ortan
