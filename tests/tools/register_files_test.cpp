// The tool among the files around a register: registers of the wrong length, copies beside it,
// outputs that would replace what they must not, and inputs that are no files.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checker/journal_recorder.h"
#include "tools/register_commands_fixture.h"

namespace ortan {
namespace {

// The parameter is the file's length in bytes. A whole register is 480 records of 111 bytes, 53280
// in all.
class WrongLengthRegister : public RegisterCommands,
                            public testing::WithParamInterface<std::uintmax_t> {};

TEST_P(WrongLengthRegister, IsReadWithAWarningButNeverWritten) {
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  // Cuts the file off, or extends it with zero bytes for the length above 53280.
  std::filesystem::resize_file(registerFile, GetParam());
  const std::string before = ReadBytes(registerFile);
  const std::string length = std::to_string(GetParam());

  const ToolRun set = Run({"set", registerFile, "1", "1", "1", "--count", "1"});
  EXPECT_EQ(set.status, kExitFailed);
  EXPECT_EQ(set.err, "ortan-register: " + registerFile + ": is " + length +
                         " bytes long, not 53280: not a whole register, so nothing is written "
                         "into it\n");
  EXPECT_EQ(ReadBytes(registerFile), before);
  // The refusal comes without a journal being created, so no line records a correction that was
  // not made.
  EXPECT_FALSE(std::filesystem::exists(JournalFileFor(registerFile)));

  // Reading is more lenient than writing: the same file gives a warning on the error output, yet
  // the status is still success.
  const ToolRun show = Run({"show", registerFile, "1", "1"});
  EXPECT_EQ(show.status, kExitDone) << show.err;
  EXPECT_EQ(show.err, "ortan-register: warning: " + registerFile + " is " + length +
                          " bytes long, not 53280; it is read as far as it goes\n");
}

// One record, one byte short of a whole register, twice a register.
INSTANTIATE_TEST_SUITE_P(Lengths, WrongLengthRegister, testing::Values(111, 53279, 106560));

TEST_F(RegisterCommands, ACopyBesideTheRegisterKeepsItsLinesApart) {
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  const std::string copy = (dir / "Spisok.bak").string();
  std::filesystem::copy_file(registerFile, copy);
  ASSERT_EQ(Run({"set", copy, "1", "1", "1", "--count", "4"}).status, kExitDone);

  // Both share the journal's name; each sees only its own lines.
  const ToolRun live = Run({"history", registerFile});
  EXPECT_EQ(live.status, kExitDone) << live.err;
  EXPECT_FALSE(Contains(live.out, "correction")) << live.out;
  const ToolRun ofCopy = Run({"history", copy});
  EXPECT_TRUE(Contains(ofCopy.out, ",correction,1,1,1,4,")) << ofCopy.out;
  // The line names the file it belongs to, which lets history separate the lines of two registers
  // within one journal.
  EXPECT_TRUE(Contains(ofCopy.out, ",0,0,0,4,Spisok.bak,")) << ofCopy.out;
}

struct RefusedOutput {
  const char* name;
  std::string output;  // in the scratch folder
  bool folder;
};

class ReportOutput : public RegisterCommands, public testing::WithParamInterface<RefusedOutput> {};

// After the refusal, the folder's entries and the journal's bytes must be the same as before.
TEST_P(ReportOutput, NeverReplacesAJournalOrAFolder) {
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  ASSERT_EQ(Run({"set", registerFile, "1", "1", "1", "--count", "4"}).status, kExitDone);
  const std::filesystem::path output = dir / GetParam().output;
  if (GetParam().folder) std::filesystem::create_directory(output);
  // Taken after the folder case has made its folder, so any difference later is the tool's doing.
  const std::vector<std::string> before = DirectoryEntries();
  const std::string journal = ReadBytes(JournalFileFor(registerFile));

  const ToolRun run = Run({"report", registerFile, "-o", output.string()});
  EXPECT_EQ(run.status, kExitFailed);
  // Only the start is compared, because the reason after the path differs between a journal and a
  // folder.
  EXPECT_TRUE(run.err.starts_with("ortan-register: " + output.string() + ": ")) << run.err;
  EXPECT_EQ(DirectoryEntries(), before);
  EXPECT_EQ(ReadBytes(JournalFileFor(registerFile)), journal);
  EXPECT_TRUE(Contains(Run({"history", registerFile}).out, ",correction,")) << "still a journal";
}

// Spisok.journal.csv exists by then, thanks to the correction, but Other.journal.csv does not: its
// name alone is enough for the refusal, and the unchanged listing shows that it was not created.
INSTANTIATE_TEST_SUITE_P(
    Outputs, ReportOutput,
    testing::Values(RefusedOutput{"its_journal", "Spisok.journal.csv", false},
                    RefusedOutput{"another_journal", "Other.journal.csv", false},
                    RefusedOutput{"a_folder", "pages", true}),
    [](const testing::TestParamInfo<RefusedOutput>& param) { return param.param.name; });

// The journal is written before any register exists, so init meets a journal without its register.
// Left in place, the old class's lines would sit in the new register's journal.
TEST_F(RegisterCommands, InitMovesAnOldJournalAsideEvenWithoutARegister) {
  WriteBytes(dir / "Spisok.journal.csv", "an old class's journal\n");
  const ToolRun run = Init(kSmallClass);
  EXPECT_EQ(run.status, kExitDone) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "Spisok.journal.csv"));
  EXPECT_TRUE(Contains(run.out, "Moved the old journal to ")) << run.out;
  // The class list, the new register and the old journal under its new name: the journal is moved,
  // not deleted.
  EXPECT_EQ(DirectoryEntries().size(), 3u);
}

struct MessageCase {
  const char* name;
  std::vector<std::string> args;  // "REGISTER" and "FOLDER" stand for files of the scratch folder
  int status;
  std::string message;  // what the first line of the error says after the tool's name
};

class NamedFault : public RegisterCommands, public testing::WithParamInterface<MessageCase> {};

TEST_P(NamedFault, IsSaidInShort) {
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  std::filesystem::create_directory(dir / "folder");
  std::vector<std::string> args = GetParam().args;
  for (std::string& arg : args) {
    if (arg == "REGISTER") arg = registerFile;
    if (arg == "FOLDER") arg = (dir / "folder").string();
  }
  const ToolRun run = Run(args);
  EXPECT_EQ(run.status, GetParam().status);
  std::string message = GetParam().message;
  // The scratch folder's path is known only at run time, so the table writes FOLDER and the first
  // occurrence, six characters long, is replaced here.
  const std::size_t folder = message.find("FOLDER");
  if (folder != std::string::npos) message.replace(folder, 6, (dir / "folder").string());
  // Only the first line is compared, since a usage error may add a line of advice below it.
  // Without a line break, find returns npos and substr yields the whole text.
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "ortan-register: " + message);
  // Bounds the entire error output, so an argument of 100000 characters cannot be echoed in full
  // on a later line either.
  EXPECT_LT(run.err.size(), 600u);
}

const std::string kLong(100000, 'x');

// The two kLong cases expect the argument cut to its first 60 characters and an ellipsis, while
// the short "bogus" is quoted whole.
INSTANTIATE_TEST_SUITE_P(
    Faults, NamedFault,
    testing::Values(
        MessageCase{"unknown_command",
                    {"bogus"},
                    kExitUsage,
                    "unknown command \"bogus\"; the commands are init, list, show, set, answers, "
                    "report, export, history, codes, gradebook, backup, restore"},
        MessageCase{"long_unknown_command",
                    {kLong},
                    kExitUsage,
                    "unknown command \"" + std::string(60, 'x') +
                        "…\"; the commands are init, list, show, set, answers, report, export, "
                        "history, codes, gradebook, backup, restore"},
        MessageCase{"folder_as_class_list",
                    {"init", "New.dat", "--from", "FOLDER"},
                    kExitFailed,
                    "FOLDER: Is a folder, not a file"},
        MessageCase{"folder_as_register",
                    {"list", "FOLDER"},
                    kExitFailed,
                    "FOLDER: Is a folder, not a file"},
        MessageCase{"folder_to_set",
                    {"set", "FOLDER", "1", "1", "1", "--count", "1"},
                    kExitFailed,
                    "FOLDER: Is a folder, not a file"},
        MessageCase{"long_group",
                    {"show", "REGISTER", kLong, "1"},
                    kExitUsage,
                    "group: '" + std::string(60, 'x') + "…' is not a whole number from 1 to 12"}),
    [](const testing::TestParamInfo<MessageCase>& param) { return param.param.name; });

// The message quotes 60 characters of the name but still gives its full length, 1000000. The fault
// lies in the file's contents and not in the arguments, so the status is kExitFailed rather than
// kExitUsage.
TEST_F(RegisterCommands, ALongNameInAClassListIsNamedByItsStart) {
  const ToolRun run = Init("group,number,name\n1,1," + std::string(1000000, 'a') + "\n");
  EXPECT_EQ(run.status, kExitFailed);
  EXPECT_TRUE(
      Contains(run.err, "the name \"" + std::string(60, 'a') + "…\" has 1000000 characters"))
      << run.err.substr(0, 300);
  EXPECT_LT(run.err.size(), 600u);
}

}  // namespace
}  // namespace ortan
