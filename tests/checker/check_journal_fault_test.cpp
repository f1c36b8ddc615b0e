// The system refuses a step of a check's write-back or of its journal line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checker/answer_check.h"
#include "checker/check_journal.h"
#include "checker/journal_recorder.h"
#include "checker/register_fixture.h"
#include "platform/fault_injection.h"
#include "platform/io_error.h"

namespace ortan {
namespace {

using testing::RegisterFixture;

class CheckJournalFault : public RegisterFixture {
 protected:
  CheckResult Check() {
    return CheckAnswers(path_, keySeed_, {{"3", "7", "1"}, {"1"}}, [](const Verdicts&) {});
  }
  std::vector<JournalEntry> Journal() const {
    return ParseJournal(ReadBytes(JournalFileFor(path_)));
  }
};

// The record is locked, written and flushed first; its journal line is appended (lock, write,
// flush, close) while the record is still open, and the record is closed last.

TEST_F(CheckJournalFault, AFailedWriteBackEndsTheCheckWithItsErrorAndWritesNoLine) {
  for (const FileOperation operation : {FileOperation::Lock, FileOperation::Write}) {
    const std::vector<char> before = FileBytes();
    {
      const InjectedFault fault(operation, kDiskFullError);
      try {
        Check();
        ADD_FAILURE() << "no error";
      } catch (const IoError& error) {
        EXPECT_STREQ(error.what(), "Disk full");
      }
    }
    EXPECT_EQ(FileBytes(), before);
    EXPECT_TRUE(Journal().empty());
  }
}

TEST_F(CheckJournalFault, AJournalLineThatCannotBeWrittenIsLostAndTheCheckStands) {
  struct Case {
    FileOperation operation;
    int journalCall;    // the journal's call among the check's calls of that operation
    std::size_t lines;  // the journal's lines after the check: the line was handed over or not
  };
  const Case cases[] = {{FileOperation::Lock, 2, 0},
                        {FileOperation::Write, 2, 0},
                        {FileOperation::Flush, 2, 1},
                        {FileOperation::Close, 1, 1}};
  int checks = 0;
  std::size_t lines = 0;
  for (const Case& c : cases) {
    {
      const InjectedFault fault(c.operation, kDeviceError, c.journalCall);
      EXPECT_EQ(Check().outcome, CheckOutcome::Checked);
      EXPECT_TRUE(fault.happened());
    }
    EXPECT_EQ(GetProgress(3, 7, 1).count, ++checks);
    lines += c.lines;
    EXPECT_EQ(Journal().size(), lines);
  }
  // The next check writes its line whole after them.
  EXPECT_EQ(Check().outcome, CheckOutcome::Checked);
  const std::vector<JournalEntry> journal = Journal();
  ASSERT_EQ(journal.size(), lines + 1);
  EXPECT_EQ(journal.back().check, checks + 1);
}

}  // namespace
}  // namespace ortan
