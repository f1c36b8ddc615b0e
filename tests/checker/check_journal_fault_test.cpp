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
#include "register/journal_file.h"

namespace ortan {
namespace {

using testing::RegisterFixture;

class CheckJournalFault : public RegisterFixture {
 protected:
  CheckResult Check() {
    return CheckAnswers(path_, keySeed_, {{3, 7, 1}, {"1"}}, [](const Verdicts&) {});
  }
  std::vector<JournalEntry> Journal() const {
    return ParseJournal(ReadBytes(JournalFileFor(path_)));
  }
};

// The record is locked and read; the check's journal line is appended (lock, write, flush,
// close) while the record is still locked, and only then is the record written, flushed and
// closed.

TEST_F(CheckJournalFault, ARecordLockThatFailsEndsTheCheckWithNothingWritten) {
  const std::vector<char> before = FileBytes();
  {
    const InjectedFault fault(FileOperation::Lock, kDiskFullError);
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

TEST_F(CheckJournalFault, AFailedWriteBackAfterTheLineEndsTheCheckWithItsError) {
  const std::vector<char> before = FileBytes();
  bool verdictsShown = false;
  {
    const InjectedFault fault(FileOperation::Write, kDiskFullError, 2);
    try {
      CheckAnswers(path_, keySeed_, {{3, 7, 1}, {"1"}},
                   [&](const Verdicts&) { verdictsShown = true; });
      ADD_FAILURE() << "no error";
    } catch (const IoError& error) {
      EXPECT_STREQ(error.what(), "Disk full");
      EXPECT_EQ(dynamic_cast<const JournalUnavailable*>(&error), nullptr);
    }
    EXPECT_TRUE(fault.happened());
  }
  EXPECT_TRUE(verdictsShown);  // the verdicts were given once the line was written
  EXPECT_EQ(FileBytes(), before);
  // The line is there; its reader sees that the record does not hold its word after.
  const std::vector<JournalEntry> journal = Journal();
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].before, (Progress{0, 0}));
  EXPECT_EQ(journal[0].after->count, 1);
}

TEST_F(CheckJournalFault, AJournalLineThatCannotBeWrittenStopsTheCheckBeforeTheRecord) {
  struct Case {
    FileOperation operation;
    int journalCall;    // the journal's call among the check's calls of that operation
    std::size_t lines;  // the journal's lines after the check: the line was handed over or not
  };
  const Case cases[] = {{FileOperation::Lock, 2, 0},
                        {FileOperation::Write, 1, 0},
                        {FileOperation::Flush, 1, 1},
                        {FileOperation::Close, 1, 1}};
  const std::vector<char> before = FileBytes();
  std::size_t lines = 0;
  for (const Case& c : cases) {
    bool verdictsShown = false;
    {
      const InjectedFault fault(c.operation, kDeviceError, c.journalCall);
      EXPECT_THROW(CheckAnswers(path_, keySeed_, {{3, 7, 1}, {"1"}},
                                [&](const Verdicts&) { verdictsShown = true; }),
                   JournalUnavailable);
      EXPECT_TRUE(fault.happened());
    }
    EXPECT_FALSE(verdictsShown);
    EXPECT_EQ(FileBytes(), before);
    lines += c.lines;
    EXPECT_EQ(Journal().size(), lines);
  }
  // The next check is made, and writes its line whole after them.
  EXPECT_EQ(Check().outcome, CheckOutcome::Checked);
  EXPECT_EQ(GetProgress(3, 7, 1).count, 1);
  const std::vector<JournalEntry> journal = Journal();
  ASSERT_EQ(journal.size(), lines + 1);
  EXPECT_EQ(journal.back().check, 1);
}

}  // namespace
}  // namespace ortan
