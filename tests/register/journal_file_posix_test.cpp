/*
 * Four forked processes append to one journal at the same time, and the parent waits for each
 * before it looks at the file.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include <gtest/gtest.h>

#include "register/journal_fixture.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

TEST(JournalFile, AppendsFromSeveralProcessesNeitherInterleaveNorTear) {
  const ScratchDir dir;
  const auto journal = dir / "journal.csv";
  constexpr int kWriters = 4;
  constexpr int kLines = 40;
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t child = ::fork();
    if (child == 0) {
      // A child must leave through _exit, or it would carry on with the loop and the rest of the
      // test as a second parent.
      try {
        testing::AppendLines(journal, w, kLines);
      } catch (...) {
        ::_exit(1);
      }
      ::_exit(0);
    }
    writers.push_back(child);
  }
  for (const pid_t child : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // 4 writers with 40 lines each make 160 lines to account for.
  testing::ExpectWholeLines(journal, kWriters, kLines);
}

}  // namespace
}  // namespace ortan
