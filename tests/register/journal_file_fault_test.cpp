// An append that the system refuses at any step: the error is reported, the lines before stay as
// they were, and the next append writes its line whole.
#include <string>

#include <gtest/gtest.h>

#include "platform/fault_injection.h"
#include "platform/io_error.h"
#include "register/journal_file.h"
#include "register/journal_fixture.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

using testing::kJournalHeader;

TEST(JournalFile, AFailedAppendIsReportedAndTheNextLineStaysWhole) {
  struct Case {
    FileOperation operation;
    bool lineWritten;  // whether the line was handed over before the failing step
  };
  const Case cases[] = {{FileOperation::Lock, false},
                        {FileOperation::Write, false},
                        {FileOperation::Flush, true},
                        {FileOperation::Close, true}};
  for (const Case& c : cases) {
    const ScratchDir dir;
    const auto journal = dir / "journal.csv";
    AppendJournalLine(journal, kJournalHeader, "a\n");
    {
      const InjectedFault fault(c.operation, kDeviceError);
      try {
        AppendJournalLine(journal, kJournalHeader, "b\n");
        ADD_FAILURE() << "no error";
      } catch (const IoError& error) {
        EXPECT_EQ(error.what(), "I/O error " + std::to_string(kDeviceError));
      }
      EXPECT_TRUE(fault.happened());
    }
    const std::string header(kJournalHeader);
    EXPECT_EQ(ReadJournalText(journal), header + (c.lineWritten ? "a\nb\n" : "a\n"));
    AppendJournalLine(journal, kJournalHeader, "c\n");
    EXPECT_EQ(ReadJournalText(journal), header + (c.lineWritten ? "a\nb\nc\n" : "a\nc\n"));
  }
}

TEST(JournalFile, AnAppendWaitsForTheOneBefore) {
  const ScratchDir dir;
  const InjectedFault fault(FileOperation::Lock, kLockHeldError);
  AppendJournalLine(dir / "journal.csv", kJournalHeader, "a\n");
  EXPECT_TRUE(fault.happened());
  EXPECT_EQ(ReadJournalText(dir / "journal.csv"), std::string(kJournalHeader) + "a\n");
}

}  // namespace
}  // namespace ortan
