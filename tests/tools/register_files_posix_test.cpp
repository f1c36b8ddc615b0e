// The tool among what POSIX puts in a file's place: pipes, devices, links, modes, owners and a
// register that this user may only read.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checker/journal_recorder.h"
#include "register/child_process.h"
#include "support/under_ci.h"
#include "tools/register_commands_fixture.h"

namespace ortan {
namespace {

struct PlaceCase {
  const char* name;
  const char* place;              // what is made: "pipe", "folder" or a device to link to
  std::vector<std::string> args;  // "REGISTER", "CLASS" and "PLACE" stand for the files
  int status;
  std::string message;  // after "ortan-register: PLACE: "
};

class NotAFile : public RegisterCommands, public testing::WithParamInterface<PlaceCase> {};

// Nothing here may wait on a pipe, write into a device or replace either.
TEST_P(NotAFile, InItsPlaceIsRefusedAndLeftAlone) {
  // Made for each case, including those that name neither the register nor the class list, so the
  // scratch folder starts out the same.
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  ASSERT_EQ(Run({"set", registerFile, "1", "1", "1", "--count", "4"}).status, kExitDone);
  std::vector<std::string> args = GetParam().args;
  std::string place;
  for (std::string& arg : args) {
    if (arg == "REGISTER") arg = registerFile;
    if (arg == "CLASS") arg = classListFile;
    // Remembers the path as well, because the message is expected to begin with it.
    if (arg == "PLACE") arg = place = (dir / "place").string();
  }
  const std::string made = GetParam().place;
  if (made == "pipe") {
    // Nobody opens the other end, so a tool that simply opened the pipe would block. That the run
    // returns at all is part of the check.
    ASSERT_EQ(::mkfifo(place.c_str(), 0666), 0);
  } else if (made == "folder") {
    std::filesystem::create_directory(place);
  } else {
    // The device must be open to this user both ways, otherwise a refusal could come from missing
    // permission instead of from its being a device.
    if (::access(made.c_str(), R_OK | W_OK) != 0) {
      ORTAN_CANNOT_RUN("needs " << made);
    }
    // A link stands in for the device, since making a device node needs privileges. A tool that
    // replaced its output by name would then replace this link in the scratch folder.
    std::filesystem::create_symlink(made, place);
  }
  // status() follows links, so for a link to /dev/null this is the character device. Had the tool
  // put a regular file in the link's place, the type read after the run would differ.
  const auto type = std::filesystem::status(place).type();

  const ToolRun run = Run(args);
  EXPECT_EQ(run.status, GetParam().status) << run.err;
  // The whole error output is compared, so a second message or a warning would fail the case too.
  EXPECT_EQ(run.err, "ortan-register: " + place + ": " + GetParam().message + "\n");
  EXPECT_EQ(std::filesystem::status(place).type(), type);
}

// The two init_over cases pass --force, and the pipe or device is refused all the same: the flag
// does not extend to things that are not files.
INSTANTIATE_TEST_SUITE_P(Places, NotAFile,
                         testing::Values(PlaceCase{"pipe_as_class_list",
                                                   "pipe",
                                                   {"init", "New.dat", "--from", "PLACE"},
                                                   kExitFailed,
                                                   "Is a pipe, not a file"},
                                         PlaceCase{"pipe_as_register",
                                                   "pipe",
                                                   {"list", "PLACE"},
                                                   kExitFailed,
                                                   "Is a pipe, not a file"},
                                         PlaceCase{"pipe_to_set",
                                                   "pipe",
                                                   {"set", "PLACE", "1", "1", "1", "--count", "1"},
                                                   kExitFailed,
                                                   "Is a pipe, not a file"},
                                         PlaceCase{"device_as_register",
                                                   "/dev/zero",
                                                   {"export", "PLACE"},
                                                   kExitFailed,
                                                   "Is a device, not a file"},
                                         PlaceCase{"report_into_a_pipe",
                                                   "pipe",
                                                   {"report", "REGISTER", "-o", "PLACE"},
                                                   kExitFailed,
                                                   "Is a pipe, not a file"},
                                         PlaceCase{"report_into_a_device",
                                                   "/dev/null",
                                                   {"report", "REGISTER", "-o", "PLACE"},
                                                   kExitFailed,
                                                   "Is a device, not a file"},
                                         PlaceCase{"init_over_a_device",
                                                   "/dev/null",
                                                   {"init", "PLACE", "--from", "CLASS", "--force"},
                                                   kExitFailed,
                                                   "Is a device, not a file"},
                                         PlaceCase{"init_over_a_pipe",
                                                   "pipe",
                                                   {"init", "PLACE", "--from", "CLASS", "--force"},
                                                   kExitFailed,
                                                   "Is a pipe, not a file"}),
                         [](const testing::TestParamInfo<PlaceCase>& param) {
                           return param.param.name;
                         });

// With a pipe where the journal belongs, history has nothing to show and fails, whereas report
// still delivers a whole page, which the closing html tag confirms. set is refused with the same
// message as history.
TEST_F(RegisterCommands, APipeInTheJournalsPlaceIsRefusedByHistoryAndPassedOverByReport) {
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  const std::string journal = JournalFileFor(registerFile).string();
  ASSERT_EQ(::mkfifo(journal.c_str(), 0666), 0);
  const ToolRun history = Run({"history", registerFile});
  EXPECT_EQ(history.status, kExitFailed);
  EXPECT_EQ(history.err, "ortan-register: " + journal + ": Is a pipe, not a file\n");
  const ToolRun report = Run({"report", registerFile});
  EXPECT_EQ(report.status, kExitDone) << report.err;
  EXPECT_TRUE(Contains(report.out, "</html>"));
  // A correction is not made without its line, and never waits on the pipe.
  const std::string before = ReadBytes(registerFile);
  const ToolRun set = Run({"set", registerFile, "1", "1", "1", "--count", "4"});
  EXPECT_EQ(set.status, kExitFailed);
  EXPECT_EQ(set.err, "ortan-register: " + journal + ": Is a pipe, not a file\n");
  // The refused correction must leave the register byte for byte as it was, so no change exists
  // without a journal line.
  EXPECT_EQ(ReadBytes(registerFile), before);
}

struct ModeCase {
  const char* name;
  bool report;  // the report's page, else the register itself
  mode_t mode;
};

class ReplacedFile : public RegisterCommands, public testing::WithParamInterface<ModeCase> {};

// The file exists with a chosen mode and owner before the tool replaces it, and the new contents
// must appear under the same mode and owner.
TEST_P(ReplacedFile, KeepsItsModeAndOwner) {
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  const std::string file = GetParam().report ? (dir / "report.html").string() : registerFile;
  if (GetParam().report) WriteBytes(file, "an older page");
  // chmod sets the mode exactly; a mode given at creation would be reduced by the umask.
  ASSERT_EQ(::chmod(file.c_str(), GetParam().mode), 0);
  const gid_t group = 65534;
  // Giving a file to another user takes root, so the owner is changed just when the test runs as
  // root and chown succeeds. Otherwise ownerSet is false and the owner checks below are skipped,
  // leaving the mode check.
  const bool ownerSet = ::geteuid() == 0 && ::chown(file.c_str(), 65534, group) == 0;

  // Both ways of replacing a file are covered: -o over an older page, and init with --force over a
  // register.
  const ToolRun run = GetParam().report
                          ? Run({"report", registerFile, "-o", file})
                          : Run({"init", registerFile, "--from", classListFile, "--force"});
  ASSERT_EQ(run.status, kExitDone) << run.err;
  // The struct keyword is needed because stat is also the name of the function called next.
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  // st_mode also carries the file type, so the mask keeps just the permission bits.
  EXPECT_EQ(status.st_mode & 0777, GetParam().mode);
  if (ownerSet) {
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, group);
  }
}

// Neither mode is what a new file gets under the common umask 022, which turns 0666 into 0644. The
// shared register would lose write access for others, and the private report would become readable
// to them.
INSTANTIATE_TEST_SUITE_P(Files, ReplacedFile,
                         testing::Values(ModeCase{"shared_register", false, 0666},
                                         ModeCase{"private_report", true, 0600}),
                         [](const testing::TestParamInfo<ModeCase>& param) {
                           return param.param.name;
                         });

struct JournalModeCase {
  const char* name;
  mode_t mode;  // the register's
};

class NewJournal : public RegisterCommands, public testing::WithParamInterface<JournalModeCase> {};

// Whoever may write the register may write its journal, and nobody else: a lab share's group
// keeps writing both, a service's register and journal stay its own, whatever the umask.
TEST_P(NewJournal, TakesTheRegistersMode) {
  // Init leaves no journal beside the register, so the set below is what creates it.
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  ASSERT_EQ(::chmod(registerFile.c_str(), GetParam().mode), 0);
  // Fixes the umask at 022 so the result does not depend on the caller's. Under it, a file created
  // with 0660 ends up as 0640, so the lab_share case passes only if the mode is set regardless of
  // the umask. The umask belongs to the whole process, so it is put back before the first
  // assertion can leave the test.
  const mode_t umask = ::umask(022);
  const ToolRun run = Run({"set", registerFile, "1", "1", "1", "--count", "4"});
  ::umask(umask);
  ASSERT_EQ(run.status, kExitDone) << run.err;
  struct stat status {};
  ASSERT_EQ(::stat(JournalFileFor(registerFile).c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Modes, NewJournal,
                         testing::Values(JournalModeCase{"service", 0600},
                                         JournalModeCase{"lab_share", 0660}),
                         [](const testing::TestParamInfo<JournalModeCase>& param) {
                           return param.param.name;
                         });

// Renaming a new file over the link's own path would turn the link into a regular file and leave
// the register with the old class. The test therefore checks both that the link is still a link
// and that the register, read by its real path, holds the new name.
TEST_F(RegisterCommands, InitThroughALinkReplacesTheFileItLeadsTo) {
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  const std::string link = (dir / "link.dat").string();
  std::filesystem::create_symlink(registerFile, link);
  WriteBytes(classListFile, "group,number,name\n3,3,Другой Д.Д.\n");
  ASSERT_EQ(Run({"init", link, "--from", classListFile, "--force"}).status, kExitDone);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_TRUE(Contains(Run({"list", registerFile}).out, "Другой Д.Д."));
}

// The journal's place follows from the file the link leads to, not from the link's path. Otherwise
// corrections made through the link would land in other/link.journal.csv, and history on the
// register would miss them. History is read by both names to show that they share one journal.
TEST_F(RegisterCommands, ALinkToTheRegisterWritesTheRegistersOwnJournal) {
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  std::filesystem::create_directory(dir / "other");
  const std::string link = (dir / "other" / "link.dat").string();
  std::filesystem::create_symlink(registerFile, link);
  ASSERT_EQ(Run({"set", link, "1", "1", "1", "--count", "4"}).status, kExitDone);
  EXPECT_FALSE(std::filesystem::exists(dir / "other" / "link.journal.csv"));
  EXPECT_TRUE(Contains(Run({"history", registerFile}).out, ",correction,1,1,1,4,"));
  EXPECT_TRUE(Contains(Run({"history", link}).out, ",correction,1,1,1,4,"));
}

class ReadOnlyRegister : public RegisterCommands,
                         public testing::WithParamInterface<std::vector<std::string>> {};

// Each reading command must work on a register it has no right to write.
TEST_P(ReadOnlyRegister, CanBeInspected) {
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  ASSERT_EQ(Run({"set", registerFile, "1", "1", "1", "--count", "4"}).status, kExitDone);
  std::vector<std::string> args = GetParam();
  // The parameter starts with the command's name and the register goes right after it: {"show",
  // "1", "1"} becomes show, the register's path, 1, 1.
  args.insert(args.begin() + 1, registerFile);
  const std::string outcome = RunWithoutWriteAccess(registerFile, [&] {
    const ToolRun run = Run(args);
    return std::to_string(run.status) + " " + run.err;
  });
  // Status 0, the separating space and an empty error output, so a warning about the missing write
  // access would fail the test as well.
  EXPECT_EQ(outcome, "0 ");
}

// No name function is given, so GoogleTest numbers the cases by their position in
// kReadingCommands.
INSTANTIATE_TEST_SUITE_P(Commands, ReadOnlyRegister, testing::ValuesIn(kReadingCommands));

}  // namespace
}  // namespace ortan
