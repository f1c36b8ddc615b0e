// Text that lab PCs can write (names in the register, fields of the journal) reaches neither the
// instructor's terminal as escape sequences nor a spreadsheet as formulas.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checker/journal_recorder.h"
#include "register/register_file.h"
#include "tools/register_commands_fixture.h"

namespace ortan {
namespace {

class HostileText : public RegisterCommands {
 protected:
  void SetUp() override {
    RegisterCommands::SetUp();
    ASSERT_EQ(Init("group,number,name\n1,2,\"=HYPERLINK(\"\"http://x\"\")\"\n").status, kExitDone);
    // A name written into the register by hand, holding ESC, BEL and NUL.
    const KeyTable keys = BuildKeyTable(0);
    const int r = RecordIndex(1, 1);
    RegisterFile file(registerFile);
    TStudentRec rec = file.ReadStudentRec(r);
    EncodeName(rec, keys[static_cast<std::size_t>(r)], std::string("A\x1B[2J\x07", 6) + '\0' + "B");
    EncodeProgress(rec, keys[static_cast<std::size_t>(r)], 1, {0, 1});
    file.WriteStudentRec(r, rec);
    // A journal line whose fields hold the same, and formulas.
    WriteBytes(JournalFileFor(registerFile),
               std::string(JournalHeader()) +
                   "2026-12-16T09:05:00Z,\x1B]2;pc\x07,@SUM(A1),check,1,1,1,1," +
                   std::string("-3,=1+2,\x1B[31m,") + std::string(1, '\0') +
                   ",,,ВЕРНО,,,,,,,,,,\n");
  }
};

struct CommandCase {
  const char* name;
  std::vector<std::string> args;  // "REGISTER" stands for the register file
};

class HostileTextShown : public HostileText, public testing::WithParamInterface<CommandCase> {};

TEST_P(HostileTextShown, ReachesTheTerminalEscaped) {
  std::vector<std::string> args = GetParam().args;
  std::replace(args.begin(), args.end(), std::string("REGISTER"), registerFile);
  const ToolRun run = Run(args);
  ASSERT_EQ(run.status, kExitDone) << run.err;
  const auto control = std::find_if(run.out.begin(), run.out.end(), [](char c) {
    return (static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F;
  });
  EXPECT_EQ(control, run.out.end()) << run.out;
  EXPECT_TRUE(Contains(run.out, "\\x1B")) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, HostileTextShown,
    testing::Values(CommandCase{"list", {"list", "REGISTER"}},
                    CommandCase{"show", {"show", "REGISTER", "1", "1"}},
                    CommandCase{"history_table", {"history", "REGISTER", "--format", "table"}}),
    [](const testing::TestParamInfo<CommandCase>& param) { return param.param.name; });

TEST_F(HostileText, ExportedNamesAreNoFormulas) {
  const ToolRun run = Run({"export", registerFile});
  ASSERT_EQ(run.status, kExitDone) << run.err;
  EXPECT_FALSE(Contains(run.out, ",=HYPERLINK")) << run.out;
  const ToolRun set = Run({"set", registerFile, "1", "2", "1", "--count", "1"});
  ASSERT_EQ(set.status, kExitDone) << set.err;
  EXPECT_TRUE(
      Contains(Run({"export", registerFile}).out, "1,2,\"'=HYPERLINK(\"\"http://x\"\")\",1,0,1\n"));
}

TEST_F(HostileText, HistoryCellsAreNoFormulas) {
  const ToolRun run = Run({"history", registerFile});
  ASSERT_EQ(run.status, kExitDone) << run.err;
  EXPECT_TRUE(Contains(run.out, ",'@SUM(A1),check,1,1,1,1,-3,'=1+2,")) << run.out;
}

}  // namespace
}  // namespace ortan
