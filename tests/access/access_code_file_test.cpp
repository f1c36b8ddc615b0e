/*
 * Checks the text file that keeps access codes, one hash for each group and list number, beside
 * the register. Each test works in a scratch folder of its own. The cases run from the file's name
 * and a round trip to a missing file, malformed lines and a folder in the file's place.
 */
#include "access/access_code_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io_error.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

TEST(CodesFile, LiesBesideTheRegisterWithItsStem) {
  const ScratchDir dir;
  EXPECT_EQ(CodesFileFor(dir / "Spisok.dat"), dir / "Spisok.codes");
  EXPECT_EQ(CodesFileFor(dir / "Spisok.bak"), dir / "Spisok.codes");
  // Without an extension to replace, the new one is appended.
  EXPECT_EQ(CodesFileFor(dir / "Lab"), dir / "Lab.codes");
}

TEST(CodesFile, KeepsEveryPlaceItWasGiven) {
  const ScratchDir dir;
  const AccessCodes codes = {{{1, 1}, "$argon2id$first"},
                             {{12, 40}, "$argon2id$last"},
                             {{2, 5}, "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"}};
  WriteAccessCodes(dir / "Spisok.codes", codes);
  EXPECT_EQ(ReadAccessCodes(dir / "Spisok.codes"), codes);
  const std::string text = ReadBytes(dir / "Spisok.codes");
  EXPECT_TRUE(text.starts_with("# ")) << text;
  // Lines are in numeric order: 12 40 was given second but comes last, where text order would put
  // it before 2 5.
  EXPECT_TRUE(text.ends_with("\n12 40 $argon2id$last\n")) << text;
  // Writing leaves no other file behind in the folder.
  EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"Spisok.codes"});

  // A second write replaces the codes instead of adding to them.
  WriteAccessCodes(dir / "Spisok.codes", {});
  EXPECT_EQ(ReadAccessCodes(dir / "Spisok.codes"), AccessCodes{});
}

TEST(CodesFile, NoFileHasNoCodes) {
  const ScratchDir dir;
  EXPECT_EQ(ReadAccessCodes(dir / "Spisok.codes"), AccessCodes{});
}

TEST(CodesFile, PassesOverLinesThatAreNoPlaceAndHash) {
  const ScratchDir dir;
  // Groups run from 1 to 12 and numbers from 1 to 40, so 0, 13 and 41 fall just outside; a Windows
  // line end is not part of the hash.
  WriteBytes(dir / "Spisok.codes",
             "# comment\n"
             "1 1 $argon2id$good\n"
             "2 7 $argon2id$windows\r\n"
             "\n"
             "garbage\n"
             "0 1 $argon2id$group0\n"
             "13 1 $argon2id$group13\n"
             "1 0 $argon2id$number0\n"
             "1 41 $argon2id$number41\n"
             "1 2\n"
             "1 3 nohash\n"
             "1 4 $argon2id$a extra\n"
             "x 5 $argon2id$x\n"
             "1 6 $argon2id$torn");  // a last line without its end still counts
  const AccessCodes expected = {
      {{1, 1}, "$argon2id$good"}, {{2, 7}, "$argon2id$windows"}, {{1, 6}, "$argon2id$torn"}};
  EXPECT_EQ(ReadAccessCodes(dir / "Spisok.codes"), expected);
}

TEST(CodesFile, AFolderInItsPlaceIsAnError) {
  const ScratchDir dir;
  std::filesystem::create_directory(dir / "Spisok.codes");
  EXPECT_THROW(ReadAccessCodes(dir / "Spisok.codes"), IoError);
  EXPECT_THROW(WriteAccessCodes(dir / "Spisok.codes", {{{1, 1}, "$x"}}), IoError);
}

}  // namespace
}  // namespace ortan
