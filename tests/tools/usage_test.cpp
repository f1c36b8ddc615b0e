/*
 * Runs the tool with faulty command lines and checks that each is refused in the same way: the
 * usage status, a message starting with the program's name, nothing on standard output and no file
 * created. The faulty lines are parameters of one test, which replaces a placeholder with the real
 * register path before the run. Separate tests cover the message for a topic without a solver and
 * the help texts.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/tool_fixture.h"

namespace ortan {
namespace {

struct Misuse {
  // Describes the case in GoogleTest's output, through PrintTo.
  const char* what;
  std::vector<std::string> args;
};

void PrintTo(const Misuse& misuse, std::ostream* out) {
  *out << misuse.what;
}

// Stands for the register file in the test's scratch directory.
const std::string kFile = "{register}";

class UsageErrors : public ToolTest, public testing::WithParamInterface<Misuse> {};

TEST_P(UsageErrors, ExitWithTwoAndAMessageAndTouchNothing) {
  // Works on a copy because the parameter itself is constant.
  std::vector<std::string> args = GetParam().args;
  for (auto& arg : args) {
    if (arg == kFile) arg = registerFile;
  }
  const ToolRun run = Run(args);
  EXPECT_EQ(run.status, kExitUsage);
  EXPECT_TRUE(run.err.starts_with("ortan-register: ")) << run.err;
  EXPECT_EQ(run.out, "");
  // No register was made beforehand, so an empty directory shows that a refused command, init
  // included, created nothing.
  EXPECT_TRUE(DirectoryEntries().empty());
}

// Many values lie just past a limit, such as group 13, topic 31, number 41 and 14 checks. Mask 64
// sets bit 6, while the six answers use bits 0 to 5, so 63 is the largest valid mask. 0x5 would be
// a valid list number if hexadecimal were accepted.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, UsageErrors,
    testing::Values(Misuse{"no command", {}}, Misuse{"unknown command", {"bogus"}},
                    Misuse{"init without --from", {"init", kFile}},
                    Misuse{"init without a file", {"init", "--from", "class.csv"}},
                    Misuse{"list without a file", {"list"}},
                    Misuse{"list with group 13", {"list", kFile, "--group", "13"}},
                    Misuse{"show with group 13", {"show", kFile, "13", "1"}},
                    Misuse{"show with number 0", {"show", kFile, "1", "0"}},
                    Misuse{"show with a hexadecimal number", {"show", kFile, "1", "0x5"}},
                    Misuse{"show without a number", {"show", kFile, "1"}},
                    Misuse{"show with one argument too many", {"show", kFile, "1", "1", "1"}},
                    Misuse{"set without --count", {"set", kFile, "1", "1", "1"}},
                    Misuse{"set of topic 31", {"set", kFile, "1", "1", "31", "--count", "1"}},
                    Misuse{"set of 14 checks", {"set", kFile, "1", "1", "1", "--count", "14"}},
                    Misuse{"set of a seventh answer",
                           {"set", kFile, "1", "1", "1", "--count", "1", "--mask", "64"}},
                    Misuse{"answers of a topic without solver", {"answers", "--topic", "15"}},
                    Misuse{"answers of topic 0", {"answers", "--topic", "0"}},
                    Misuse{"answers of topic 31", {"answers", "--topic", "31"}},
                    Misuse{"answers of group 13", {"answers", "--group", "13"}},
                    Misuse{"answers of number 41", {"answers", "--number", "41"}},
                    Misuse{"answers in another format", {"answers", "--format", "xml"}}));

// Topic 24 is within 1 to 30, so the message must give the lack of a solver as the reason, not the
// range.
TEST_F(ToolTest, ATopicWithoutSolverIsNamed) {
  const ToolRun run = Run({"answers", "--topic", "24"});
  EXPECT_EQ(run.status, kExitUsage);
  EXPECT_TRUE(Contains(run.err, "topic 24 has no solver")) << run.err;
}

TEST_F(ToolTest, EveryCommandHasHelp) {
  for (const std::string command : {"init", "list", "show", "set", "answers"}) {
    const ToolRun run = Run({command, "--help"});
    EXPECT_EQ(run.status, kExitDone) << command;
    EXPECT_TRUE(Contains(run.out, "Usage: ortan-register " + command)) << run.out;
  }
  const ToolRun run = Run({"--help"});
  EXPECT_EQ(run.status, kExitDone);
  for (const std::string command : {"init", "list", "show", "set", "answers"}) {
    // The spaces around the name make the search match a separate word in the command list, not
    // part of a longer one.
    EXPECT_TRUE(Contains(run.out, "  " + command + " ")) << command;
  }
}

}  // namespace
}  // namespace ortan
