/*
 * Checks the CSV that the export command prints from the register prepared by ProgressTest.
 * Complete outputs are compared, so the order, the quoting and the choice of rows are fixed
 * together. The rest covers a missing register and wrong command lines.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/progress_fixture.h"

namespace ortan {
namespace {

using Export = ProgressTest;

// A topic gets a row when either of its two numbers is not zero: 2/7 has topic 4 with a check but
// nothing correct, and topic 9 with two correct but no check. A place without a name is exported
// with an empty field. Quotes appear around a name that holds a comma or quotes, while < and &
// stay as they are.
TEST_F(Export, OneRowPerPlaceAndTouchedTopic) {
  const ToolRun run = Run({"export", registerFile});
  EXPECT_EQ(run.status, kExitDone) << run.err;
  EXPECT_EQ(run.out,
            "group,number,name,topic,correct,checks\n"
            "1,1,Абрамов <А.> & Ко,1,6,2\n"
            "1,1,Абрамов <А.> & Ко,2,0,5\n"
            "1,2,\"Петров, П.П. \"\"мл.\"\"\",30,2,13\n"
            "2,7,,4,0,1\n"
            "2,7,,9,2,0\n");
}

TEST_F(Export, GroupOptionKeepsOneGroup) {
  EXPECT_EQ(Run({"export", registerFile, "--group", "2"}).out,
            "group,number,name,topic,correct,checks\n"
            "2,7,,4,0,1\n"
            "2,7,,9,2,0\n");
  // Named places without a check give no row.
  EXPECT_EQ(Run({"export", registerFile, "--group", "3"}).out,
            "group,number,name,topic,correct,checks\n");
}

TEST_F(Export, AMissingRegisterFailsAndPrintsNothing) {
  const std::string absent = (dir / "Absent.dat").string();
  const ToolRun run = Run({"export", absent});
  EXPECT_EQ(run.status, kExitFailed);
  EXPECT_EQ(run.err, "ortan-register: " + absent + ": File not found\n");
  EXPECT_EQ(run.out, "");
}

class ExportUsage : public ToolTest,
                    public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(ExportUsage, IsRefusedWithStatusTwo) {
  const ToolRun run = Run(GetParam());
  EXPECT_EQ(run.status, kExitUsage);
  EXPECT_TRUE(run.err.starts_with("ortan-register: ")) << run.err;
  EXPECT_EQ(run.out, "");
}

// The last case shows that --topic is not an option of this command.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ExportUsage,
    testing::Values(std::vector<std::string>{"export"},
                    std::vector<std::string>{"export", "S.dat", "--group", "13"},
                    std::vector<std::string>{"export", "S.dat", "--group", "two"},
                    std::vector<std::string>{"export", "S.dat", "--topic", "1"}));

}  // namespace
}  // namespace ortan
