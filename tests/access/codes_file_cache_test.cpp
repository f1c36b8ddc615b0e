/*
 * Tests that the cache follows the codes file as it is replaced, removed, damaged and mended,
 * using one cache object throughout each test.
 */
#include "access/codes_file_cache.h"

#include <gtest/gtest.h>

#include <string>

#include "access/codes_file_cache_fixture.h"

namespace ortan {
namespace {

TEST_F(CodesFileCacheTest, AChangedFileIsReadAgain) {
  EXPECT_EQ(Current(), AccessCodes{}) << "no file, no codes";
  WriteAccessCodes(file, {{{1, 1}, "$argon2id$one"}});
  EXPECT_EQ(Current(), (AccessCodes{{{1, 1}, "$argon2id$one"}}));
  WriteAccessCodes(file, {{{1, 1}, "$argon2id$one"}, {{2, 2}, "$argon2id$two"}});
  EXPECT_EQ(Current().size(), 2u);
  // A missing file means no codes, not a fault, and the two codes read before must not linger.
  std::filesystem::remove(file);
  EXPECT_EQ(Current(), AccessCodes{});
}

TEST_F(CodesFileCacheTest, ADamagedOrOversizedFileIsUnavailableUntilMended) {
  WriteAccessCodes(file, {{{1, 1}, "$argon2id$one"}});
  const std::string good = ReadBytes(file);
  EXPECT_EQ(Current().size(), 1u);
  WriteBytes(file, good + "1 2 damaged\n");
  EXPECT_EQ(FaultOfCurrent(), CodesFault::Damaged);
  // The good line comes on top of kLargestCodesFile bytes, so the file is over the limit by that
  // line's length.
  WriteBytes(file, good + std::string(kLargestCodesFile, '#'));
  EXPECT_EQ(FaultOfCurrent(), CodesFault::TooLarge);
  std::filesystem::remove(file);
  // A folder under the file's name exists but cannot be read as a file.
  std::filesystem::create_directory(file);
  EXPECT_EQ(FaultOfCurrent(), CodesFault::Unreadable);
  std::filesystem::remove(file);

  WriteBytes(file, good);
  EXPECT_EQ(Current(), (AccessCodes{{{1, 1}, "$argon2id$one"}}));
}

}  // namespace
}  // namespace ortan
