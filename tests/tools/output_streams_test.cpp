// Results that do not reach their file are failures: a full disk, a closed pipe.
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checker/answer_check.h"
#include "tools/register_commands_fixture.h"

namespace ortan {
namespace {

// An output that takes `room` bytes and refuses the rest, as a file on a full disk does.
class FullOutput : public std::streambuf {
 public:
  explicit FullOutput(std::size_t room) : room_(room) {}

 protected:
  // No buffer area is ever set, so a character put singly arrives here. Returning eof makes the
  // ostream set its badbit, which is how the tool can notice the loss. A call with eof carries no
  // character and succeeds without using room.
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (room_ == 0) return traits_type::eof();
    --room_;
    return c;
  }
  // Takes what fits and reports a short count, which the ostream treats as failure. With room 10
  // and a text of 25 bytes it returns 10 and leaves room 0, so whatever follows is refused.
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    const auto taken = std::min<std::streamsize>(count, static_cast<std::streamsize>(room_));
    room_ -= static_cast<std::size_t>(taken);
    (void)text;
    return taken;
  }

 private:
  // Shared by both write paths, so single characters and whole strings use up the same allowance.
  std::size_t room_;
};

struct FullOutputCase {
  const char* name;
  std::vector<std::string> args;  // "REGISTER" stands for the register file, "STATE" for a
                                  // private folder beside it
};

class OutputOnAFullDisk : public RegisterCommands,
                          public testing::WithParamInterface<FullOutputCase> {};

TEST_P(OutputOnAFullDisk, FailsWithAMessageAndStatusOne) {
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  // Gives the register a checked topic and a journal line, so export and history have a row to
  // print.
  ASSERT_EQ(Run({"set", registerFile, "1", "1", "1", "--count", "2"}).status, kExitDone);
  std::vector<std::string> args = GetParam().args;
  for (std::string& arg : args) {
    if (arg == "REGISTER") arg = registerFile;
    if (arg == "STATE") arg = (dir / "private").string();
  }
  // Room 0 refuses the first byte, while room 10 fails part-way through the text; both must end in
  // the same message. The register is not rebuilt in between, so the set case runs twice on the
  // same file.
  for (const std::size_t room : {std::size_t{0}, std::size_t{10}}) {
    FullOutput full(room);
    std::ostream out(&full);
    std::ostringstream err;
    // RunTool is called directly so that the refusing stream can be its output; the message goes
    // to a separate stream that still works.
    EXPECT_EQ(RunTool(args, out, err, Language::English), kExitFailed) << room;
    EXPECT_EQ(err.str(), "ortan-register: the output could not be written completely\n") << room;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, OutputOnAFullDisk,
    testing::Values(FullOutputCase{"list", {"list", "REGISTER"}},
                    FullOutputCase{"show", {"show", "REGISTER", "1", "1"}},
                    FullOutputCase{"set", {"set", "REGISTER", "1", "1", "1", "--count", "3"}},
                    FullOutputCase{"export", {"export", "REGISTER"}},
                    FullOutputCase{"report", {"report", "REGISTER"}},
                    FullOutputCase{"history", {"history", "REGISTER"}},
                    FullOutputCase{"history_table", {"history", "REGISTER", "--format", "table"}},
                    FullOutputCase{"answers", {"answers", "--topic", "1", "--group", "1"}},
                    FullOutputCase{"codes", {"codes", "REGISTER", "--state", "STATE"}},
                    FullOutputCase{"help", {"--help"}}),
    [](const testing::TestParamInfo<FullOutputCase>& param) { return param.param.name; });

}  // namespace
}  // namespace ortan
