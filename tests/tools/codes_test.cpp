/*
 * Runs the codes command on a register with three named places and compares its two results: the
 * printed sheet, which shows the access codes, and the codes file, which holds their hashes. The
 * fixture reads the slips out of the sheet, and AccessCodeMatches ties each slip to its stored
 * hash with the key from the test's private state. Further tests run the command again to see
 * which places still get a code, and make it fail to see that the sheet, the register and the
 * codes file are left as they should be. A last table covers command lines refused before a
 * register is opened.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "access/access_code.h"
#include "access/access_code_file.h"
#include "checker/journal_recorder.h"
#include "support/missing_folder.h"
#include "tools/codes_fixture.h"
#include "tools/tool.h"

namespace ortan {
namespace {

TEST_F(Codes, IssuesACodeToEveryNamedPlaceAndKeepsOnlyItsHash) {
  const ToolRun run = RunCodes({registerFile, "--address", "https://ortan.example/"});
  ASSERT_EQ(run.status, kExitDone) << run.err;
  EXPECT_EQ(run.err,
            "ortan-register: 3 codes issued; only their hashes are kept in "
            "Spisok.codes\n");
  EXPECT_TRUE(run.out.starts_with("<!DOCTYPE html>")) << run.out;
  EXPECT_TRUE(Contains(run.out, "Петров, П.П.")) << run.out;
  EXPECT_TRUE(Contains(run.out, "https://ortan.example/"));
  const std::vector<SlipCode> slips = SlipCodes(run.out);
  // The count has to be certain before slips[0] and slips[2] are read below.
  ASSERT_EQ(slips.size(), 3u) << run.out;
  const AccessCodes codes = ReadAccessCodes(CodesFile());
  ASSERT_EQ(codes.size(), 3u);
  for (const SlipCode& slip : slips) {
    const PlaceId place{std::stoi(slip.group), std::stoi(slip.number)};
    // Stops the test here for a place without a hash, because at() would throw on the next line.
    ASSERT_TRUE(codes.contains(place)) << slip.group << ' ' << slip.number;
    // The key and the place both go into the comparison, so a slip printed with another place's
    // code would not match.
    EXPECT_TRUE(AccessCodeMatches(Key(), place, codes.at(place), slip.code)) << slip.code;
    EXPECT_FALSE(Contains(ReadBytes(CodesFile()), slip.code));
  }
  EXPECT_EQ(slips[0].group + " " + slips[0].number, "1 1");
  // Slips follow the places as numbers. In text order group 12 would come before group 2 and stand
  // in the middle.
  EXPECT_EQ(slips[2].group + " " + slips[2].number, "12 40");
}

TEST_F(Codes, ASecondRunIssuesNothingAndSaysSo) {
  ASSERT_EQ(RunCodes({registerFile}).status, kExitDone);
  const std::string before = ReadBytes(CodesFile());
  const ToolRun again = RunCodes({registerFile});
  EXPECT_EQ(again.status, kExitDone);
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(again.err, "ortan-register: every named place has a code already: no code issued\n");
  // The same bytes as before mean that the codes handed out by the first run still hold.
  EXPECT_EQ(ReadBytes(CodesFile()), before);
}

TEST_F(Codes, AGroupAloneThenTheRest) {
  const ToolRun group = RunCodes({registerFile, "--group", "2"});
  ASSERT_EQ(group.status, kExitDone) << group.err;
  ASSERT_EQ(SlipCodes(group.out).size(), 1u);
  EXPECT_EQ(SlipCodes(group.out)[0].number, "5");
  // Group 3 has no named place at all. That counts as nothing left to issue and ends with success,
  // under the same wording as a group whose places have their codes.
  const ToolRun empty = RunCodes({registerFile, "--group", "3"});
  EXPECT_EQ(empty.status, kExitDone);
  EXPECT_EQ(empty.err,
            "ortan-register: every named place of group 3 has a code already: no code issued\n");
  // Group 2 got its one code above, so a run without a group issues only the other two, and the
  // file then holds three.
  EXPECT_EQ(SlipCodes(RunCodes({registerFile}).out).size(), 2u);
  EXPECT_EQ(ReadAccessCodes(CodesFile()).size(), 3u);
}

TEST_F(Codes, RenewReplacesOnePlacesCode) {
  ASSERT_EQ(RunCodes({registerFile}).status, kExitDone);
  const AccessCodes before = ReadAccessCodes(CodesFile());
  // The number is given as "05" and must be taken as 5, the way the place is looked up below.
  const ToolRun renew = RunCodes({registerFile, "--renew", "2", "05"});
  ASSERT_EQ(renew.status, kExitDone) << renew.err;
  const std::vector<SlipCode> slips = SlipCodes(renew.out);
  ASSERT_EQ(slips.size(), 1u);
  const AccessCodes after = ReadAccessCodes(CodesFile());
  EXPECT_EQ(after.at({1, 1}), before.at({1, 1}));
  EXPECT_EQ(after.at({12, 40}), before.at({12, 40}));
  EXPECT_NE(after.at({2, 5}), before.at({2, 5}));
  // The hash differing from the old one is not enough: the new slip must be the code that the new
  // hash was made from.
  EXPECT_TRUE(AccessCodeMatches(Key(), {2, 5}, after.at({2, 5}), slips[0].code));

  // Number 6 of group 2 is in range but has no name in the register, so this fails while the
  // command runs and is no usage error. The codes file keeps the state left by the renewal before
  // it.
  const ToolRun unnamed = RunCodes({registerFile, "--renew", "2", "6"});
  EXPECT_EQ(unnamed.status, kExitFailed);
  EXPECT_TRUE(Contains(unnamed.err, "place 2 6 has no name in")) << unnamed.err;
  EXPECT_EQ(ReadAccessCodes(CodesFile()), after);
}

TEST_F(Codes, OutputOptionWritesTheSheetToAFile) {
  const std::filesystem::path sheet = dir / "codes.html";
  const ToolRun run = RunCodes({registerFile, "-o", sheet.string()});
  ASSERT_EQ(run.status, kExitDone) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(SlipCodes(ReadBytes(sheet)).size(), 3u);
  EXPECT_EQ(ReadAccessCodes(CodesFile()).size(), 3u);
}

// The sheet never takes the place of the register, its journal or a codes file, and nothing is
// issued when it would.
TEST_F(Codes, RefusesToWriteTheSheetOverWhatItMustNot) {
  WriteBytes(JournalFileFor(registerFile), "journal\n");
  WriteBytes(dir / "Other.codes", "# other\n");
  const std::string registerBytes = ReadBytes(registerFile);
  // The first path reaches the register through an extra ".", so comparing the spelling of the two
  // paths would not notice that they are one file. The codes file does not exist yet, and its name
  // must be refused all the same.
  for (const std::filesystem::path& target :
       {dir / "." / "Spisok.dat", JournalFileFor(registerFile), CodesFile(), dir / "Other.codes"}) {
    const ToolRun run = RunCodes({registerFile, "-o", target.string()});
    // Either kind of refusal will do here; what counts is that no code is kept and no file
    // changes.
    EXPECT_NE(run.status, kExitDone) << target;
    EXPECT_TRUE(run.err.starts_with("ortan-register: ")) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(CodesFile())) << target;
  }
  EXPECT_EQ(ReadBytes(registerFile), registerBytes);
  EXPECT_EQ(ReadBytes(JournalFileFor(registerFile)), "journal\n");
  EXPECT_EQ(ReadBytes(dir / "Other.codes"), "# other\n");
}

TEST_F(Codes, FailuresNameTheirFile) {
  // A sheet that cannot be written keeps its codes from being kept.
  const std::string missing = (dir / "nowhere" / "codes.html").string();
  const ToolRun unwritable = RunCodes({registerFile, "-o", missing});
  EXPECT_EQ(unwritable.status, kExitFailed);
  EXPECT_EQ(unwritable.err, "ortan-register: " + missing + ": " + kMissingFolderMessage + "\n");
  EXPECT_FALSE(std::filesystem::exists(CodesFile()));

  const std::string absent = (dir / "Absent.dat").string();
  const ToolRun noRegister = RunCodes({absent});
  EXPECT_EQ(noRegister.status, kExitFailed);
  EXPECT_EQ(noRegister.err, "ortan-register: " + absent + ": File not found\n");

  // Made only now, because the check above needs the codes file's path to be free. With a folder
  // there the hashes cannot be kept, so no sheet may be printed either: its codes would never
  // match.
  std::filesystem::create_directory(CodesFile());
  const ToolRun folder = RunCodes({registerFile});
  EXPECT_EQ(folder.status, kExitFailed);
  EXPECT_EQ(folder.err, "ortan-register: " + CodesFile().string() + ": Is a folder, not a file\n");
  EXPECT_EQ(folder.out, "");
}

// A codes file the tool cannot make sense of is left as it is and no code is issued: writing it
// back without the lines it could not read would take their places' codes away.
TEST_F(Codes, ADamagedCodesFileIsLeftAloneAndNothingIssued) {
  ASSERT_EQ(RunCodes({registerFile, "--group", "1"}).status, kExitDone);
  // After one code is issued the file has two lines, so the line added here is the third, the one
  // the message names.
  const std::string damaged = ReadBytes(CodesFile()) + "2 5 damaged\n";
  WriteBytes(CodesFile(), damaged);
  const ToolRun run = RunCodes({registerFile});
  EXPECT_EQ(run.status, kExitFailed);
  EXPECT_EQ(run.err, "ortan-register: " + CodesFile().string() +
                         ": is damaged at line 3: nothing changed\n");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadBytes(CodesFile()), damaged);
}

// Built on ToolTest, not on Codes, so no register is made. An absent register gives kExitFailed,
// as seen above; kExitUsage here shows that the arguments are judged first.
class CodesUsage : public ToolTest, public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(CodesUsage, IsRefusedWithStatusTwo) {
  const ToolRun run = Run(GetParam());
  EXPECT_EQ(run.status, kExitUsage);
  EXPECT_TRUE(run.err.starts_with("ortan-register: ")) << run.err;
  EXPECT_EQ(run.out, "");
}

// Besides missing arguments, the cases step just past the ranges (group 13, number 41), give a
// word for a group, and join --renew with --group, which do not go together.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, CodesUsage,
    testing::Values(std::vector<std::string>{"codes"},
                    std::vector<std::string>{"codes", "S.dat", "--group", "13"},
                    std::vector<std::string>{"codes", "S.dat", "--renew", "1"},
                    std::vector<std::string>{"codes", "S.dat", "--renew", "13", "1"},
                    std::vector<std::string>{"codes", "S.dat", "--renew", "1", "41"},
                    std::vector<std::string>{"codes", "S.dat", "--renew", "x", "1"},
                    std::vector<std::string>{"codes", "S.dat", "--renew", "1", "1", "--group", "1"},
                    std::vector<std::string>{"codes", "S.dat", "-o"}));

}  // namespace
}  // namespace ortan
