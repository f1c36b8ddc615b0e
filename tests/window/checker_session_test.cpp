// The session's stops: each kind told by the error raised where it happened, with the window's box.
#include "window/checker_session.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "checker/journal_recorder.h"
#include "platform/fault_injection.h"
#include "register/journal_file.h"
#include "register/register_file.h"
#include "support/scratch_dir.h"
#include "support/test_register.h"

namespace ortan::testing {
namespace {

// Runs a CheckerSession without a window, on a register in a scratch folder. The members depend on
// their order: file_ is built from dir_, and session_ from file_. The session is constructed
// before SetUp creates the register, so it is given only the path at that point.
class CheckerSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateRegister(file_, keys_);
    PutStudent(file_, keys_, 1, 1, "Б", 1, {});
  }

  enum class Setup {
    Nothing,
    ThirteenChecks,
    RecordHeld,
    JournalHeld,
    FolderForJournal,
    NoRegister
  };

  // Readies the register for a case; what it returns is held while the check runs (another
  // checker in the middle of its check, or of its journal line).
  std::shared_ptr<void> Ready(Setup setup) {
    // The caller must keep the returned pointer for as long as the obstacle is to last. As
    // shared_ptr<void> it can carry either a RegisterFile or an OpenFile and still destroy it as
    // its own type.
    switch (setup) {
      case Setup::Nothing:
        break;
      case Setup::ThirteenChecks:
        PutStudent(file_, keys_, 1, 1, "Б", 1, {0, 13});
        break;
      case Setup::RecordHeld: {
        auto otherPc = std::make_shared<RegisterFile>(file_);
        // Locks the row of group 1, number 1, the same student the held-record case checks.
        otherPc->LockRecord(RecordIndex(1, 1), LockKind::Exclusive);
        return otherPc;
      }
      case Setup::JournalHeld: {
        auto otherPc = std::make_shared<OpenFile>(OpenFile::OpenOrCreate(JournalFileFor(file_)));
        EXPECT_TRUE(otherPc->TryLock(kJournalAppendLockOffset, 1, LockKind::Exclusive));
        return otherPc;
      }
      case Setup::FolderForJournal:
        // A folder under the journal's name makes it impossible to open the journal as a file.
        std::filesystem::create_directory(JournalFileFor(file_));
        break;
      case Setup::NoRegister:
        std::filesystem::remove(file_);
        break;
    }
    // Null means that nothing has to stay open: the change, if there was one, is already on disk.
    return nullptr;
  }

  const ScratchDir dir_;
  const std::filesystem::path file_ = dir_ / kRegisterFileName;
  // Built from the same start state as the session's, so the rows the tests write and read match
  // what the session sees.
  const KeyTable keys_ = BuildKeyTable(KeyGenerator::kDefaultStartState);
  const CheckerSession session_{{file_, KeyGenerator::kDefaultStartState},
                                std::chrono::milliseconds(50)};
};

TEST_F(CheckerSessionTest, EachStopHasTheKindOfWhatStoppedIt) {
  using enum Setup;
  // An empty box means the stop is silent, as for the lone minus. An empty fault means that no
  // floating-point error was behind the stop.
  struct Case {
    const char* what;
    Setup setup;
    Identification place;
    std::array<std::string, kAnswerCount> answers;
    StopKind kind;
    std::optional<std::string> box;
    std::optional<FloatingPointFault> fault;
  };
  const Case cases[] = {
      {"refused", ThirteenChecks, {1, 1, 1}, {"649"}, StopKind::Refused, RefusedBox().text, {}},
      {"no solver", Nothing, {1, 1, 16}, {"1"}, StopKind::MissingTopic, MissingTopicBox().text, {}},
      {"a lone minus", Nothing, {1, 1, 1}, {"-"}, StopKind::UnconvertedAnswer, {}, {}},
      {"a solver's fault",
       Nothing,
       {1, 40, 14},
       {"1"},
       StopKind::SolverFault,
       kInvalidOperationMessage,
       FloatingPointFault::InvalidOperation},
      {"the record held",
       RecordHeld,
       {1, 1, 1},
       {"1"},
       StopKind::RecordBusy,
       kRecordBusyMessage,
       {}},
      {"the journal held",
       JournalHeld,
       {1, 1, 1},
       {"1"},
       StopKind::RecordBusy,
       kRecordBusyMessage,
       {}},
      {"a folder for the journal",
       FolderForJournal,
       {1, 1, 1},
       {"1"},
       StopKind::JournalUnavailable,
       JournalUnavailableBox().text,
       {}},
      {"no register", NoRegister, {1, 1, 1}, {"1"}, StopKind::Error, "File not found", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case may have left a journal file or a folder in its place; remove_all clears
    // either and accepts that there is none.
    std::filesystem::remove_all(JournalFileFor(file_));
    // Needed in each round, because an earlier case may have stored 13 checks or deleted the
    // register.
    CreateRegister(file_, keys_);
    // Must stay a named variable: a discarded result would be destroyed at once and its lock
    // released before the check. It dies at the end of the round, before the next one removes the
    // journal.
    const std::shared_ptr<void> held = Ready(c.setup);
    const AnswerCheckOutcome outcome = session_.Check({.place = c.place, .answers = c.answers});
    // The lines below dereference the stop, so a missing one has to end the test here.
    ASSERT_TRUE(outcome.stop);
    EXPECT_EQ(outcome.stop->kind, c.kind);
    // Turns the box into its text, or into nothing when there is no box, so that silent stops
    // compare the same way as the others.
    EXPECT_EQ(outcome.stop->box ? std::optional(outcome.stop->box->text) : std::nullopt, c.box);
    EXPECT_EQ(outcome.stop->fault, c.fault);
    EXPECT_FALSE(outcome.stop->checkInGivenUp);
    // These stops come before judging is complete, so no verdicts are handed out, not even partial
    // ones.
    EXPECT_FALSE(outcome.verdicts);
    if (c.kind == StopKind::JournalUnavailable) {
      EXPECT_EQ(outcome.stop->journal, JournalFileFor(file_));
      EXPECT_EQ(outcome.stop->cause, "Is a folder, not a file");
    }
  }
}

TEST_F(CheckerSessionTest, AFailedWriteBackStopsAfterTheVerdicts) {
  const InjectedFault fault(FileOperation::Write, kDiskFullError, 2);  // the record's write
  // The answer 1 is far from the reference 649, which gives the wrong verdict expected below.
  const AnswerCheckOutcome outcome = session_.Check({.place = {1, 1, 1}, .answers = {"1"}});
  ASSERT_TRUE(outcome.stop);
  EXPECT_EQ(outcome.stop->kind, StopKind::Error);
  EXPECT_EQ(outcome.stop->box->text, "Disk full");
  // Here stop and verdicts come together: judging was finished before the write failed, so a
  // caller has to look at both.
  ASSERT_TRUE(outcome.verdicts);
  EXPECT_EQ((*outcome.verdicts)[0], Verdict::Wrong);
  // The row still holds the empty progress from SetUp, so the failed check was not counted.
  EXPECT_EQ(ReadProgress(file_, keys_, 1, 1, 1), Progress{});
}

TEST_F(CheckerSessionTest, AMissingRegisterIsToldBeforeAnyReading) {
  // The same session is asked before and after the removal, which shows that it looks at the disk
  // on each call and keeps no earlier answer.
  EXPECT_FALSE(session_.MissingRegister());
  std::filesystem::remove(file_);
  const std::optional<SessionStop> missing = session_.MissingRegister();
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->kind, StopKind::MissingRegister);
  EXPECT_EQ(missing->box->text, MissingRegisterBox().text);
  // The check-in itself meets the missing file as the window does after its start-up.
  const CheckInOutcome checkIn = session_.CheckIn({1, 1, 1});
  ASSERT_TRUE(checkIn.stop);
  // The same missing file gives a different kind here: the check-in reports a general error with
  // the run-time message, not MissingRegister with its own box.
  EXPECT_EQ(checkIn.stop->kind, StopKind::Error);
  EXPECT_EQ(checkIn.stop->box->text, "File not found");
}

}  // namespace
}  // namespace ortan::testing
