/*
 * Pins down how the access codes file is named, written and read, using real files in a scratch
 * folder made afresh for each test. Some tests write through WriteAccessCodes and read back;
 * others lay down raw bytes to give the reader text the writer might not produce. Between them
 * they separate a missing file, which means no codes, from a damaged, oversized or unreadable one,
 * which must throw.
 */
#include "access/access_code_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io_error.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

// The order of a directory iteration is unspecified, so a comparison with a fixed list holds only
// while at most one entry is expected.
std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

TEST(CodesFile, LiesBesideTheRegisterWithItsStem) {
  const ScratchDir dir;
  // The extension is replaced, not appended to, so a register and its .bak share one codes file; a
  // name without an extension just gains one.
  EXPECT_EQ(CodesFileFor(dir / "Spisok.dat"), dir / "Spisok.codes");
  EXPECT_EQ(CodesFileFor(dir / "Spisok.bak"), dir / "Spisok.codes");
  EXPECT_EQ(CodesFileFor(dir / "Lab"), dir / "Lab.codes");
}

TEST(CodesFile, KeepsEveryPlaceItWasGiven) {
  const ScratchDir dir;
  // Place 2 5 is listed last here, yet the file must end with 12 40: lines go by the numeric order
  // of places, where a sort by text would put 12 before 2.
  const AccessCodes codes = {{{1, 1}, "$argon2id$first"},
                             {{12, 40}, "$argon2id$last"},
                             {{2, 5}, "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"}};
  WriteAccessCodes(dir / "Spisok.codes", codes);
  EXPECT_EQ(ReadAccessCodes(dir / "Spisok.codes"), codes);
  const std::string text = ReadBytes(dir / "Spisok.codes");
  EXPECT_TRUE(text.starts_with("# ")) << text;
  EXPECT_TRUE(text.ends_with("\n12 40 $argon2id$last\n")) << text;
  // Nothing but the codes file may remain in the folder after a write, such as a temporary file.
  EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"Spisok.codes"});

  // Writing no codes replaces the earlier ones, so nothing of the old contents may be read back.
  WriteAccessCodes(dir / "Spisok.codes", {});
  EXPECT_EQ(ReadAccessCodes(dir / "Spisok.codes"), AccessCodes{});
}

TEST(CodesFile, NoFileHasNoCodes) {
  const ScratchDir dir;
  EXPECT_EQ(ReadAccessCodes(dir / "Spisok.codes"), AccessCodes{});
}

TEST(CodesFile, PassesOverCommentsAndEmptyLines) {
  const ScratchDir dir;
  WriteBytes(dir / "Spisok.codes",
             "# comment\n"
             "1 1 $argon2id$good\n"
             "2 7 $argon2id$windows\r\n"
             "\n"
             "\r\n"
             "3 3 $blake2b-keyed$v=1$AAAAAAAAAAAAAAAAAAAAAA$"
             "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\n"
             "1 6 $argon2id$torn");  // a last line without its end still counts
  // The hash of 2 7 is expected without the carriage return that ended its line.
  const AccessCodes expected = {
      {{1, 1}, "$argon2id$good"},
      {{2, 7}, "$argon2id$windows"},
      {{3, 3},
       "$blake2b-keyed$v=1$AAAAAAAAAAAAAAAAAAAAAA$AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
      {{1, 6}, "$argon2id$torn"}};
  EXPECT_EQ(ReadAccessCodes(dir / "Spisok.codes"), expected);
}

// A line that is not a place in range with a hash of ours makes the whole file unknown: passing
// it over would turn that place's right code wrong.
TEST(CodesFile, ALineThatIsNoPlaceAndHashIsDamage) {
  const ScratchDir dir;
  // The places just outside the range are tried on each side: groups 0 and 13, numbers 0 and 41.
  // The accepted extreme, 12 40, is in the round trip above.
  for (const char* line :
       {"garbage", "0 1 $argon2id$group0", "13 1 $argon2id$group13", "1 0 $argon2id$number0",
        "1 41 $argon2id$number41", "1 2", "1 3 nohash", "1 4 $argon2id$a extra", "x 5 $argon2id$x",
        "1 5 $argon2i$v=19$m=4096,t=3,p=1$c2FsdA$aGFzaA", "1 7 $blake2b-keyed$v=1$short$short"}) {
    WriteBytes(dir / "Spisok.codes", std::string("# codes\n1 1 $argon2id$good\n") + line + "\n");
    try {
      ReadAccessCodes(dir / "Spisok.codes");
      // Reached only when the read did not throw; it records the failure and lets the loop go on
      // to the remaining lines.
      ADD_FAILURE() << line;
    } catch (const CodesUnavailable& damaged) {
      EXPECT_EQ(damaged.fault(), CodesFault::Damaged) << line;
      EXPECT_EQ(damaged.line(), 3) << line;
    }
  }
}

TEST(CodesFile, AFileLargerThanAnyCodesFileIsRefused) {
  const ScratchDir dir;
  // The whole file is one comment without a line end, so its size alone decides: exactly the limit
  // reads as no codes, one byte more is refused.
  WriteBytes(dir / "Spisok.codes", std::string(kLargestCodesFile, '#'));
  EXPECT_EQ(ReadAccessCodes(dir / "Spisok.codes"), AccessCodes{}) << "a comment up to the limit";
  WriteBytes(dir / "Spisok.codes", std::string(kLargestCodesFile + 1, '#'));
  try {
    ReadAccessCodes(dir / "Spisok.codes");
    ADD_FAILURE() << "read";
  } catch (const CodesUnavailable& tooLarge) {
    EXPECT_EQ(tooLarge.fault(), CodesFault::TooLarge);
  }
}

TEST(CodesFile, AFolderInItsPlaceIsAnError) {
  const ScratchDir dir;
  // Something does exist at the path, so reading must not pass it off as a missing file with no
  // codes.
  std::filesystem::create_directory(dir / "Spisok.codes");
  EXPECT_THROW(ReadAccessCodes(dir / "Spisok.codes"), IoError);
  EXPECT_THROW(WriteAccessCodes(dir / "Spisok.codes", {{{1, 1}, "$x"}}), IoError);
}

}  // namespace
}  // namespace ortan
