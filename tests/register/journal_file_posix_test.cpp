#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "register/journal_file.h"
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

// Lab PCs may put a link in the journal's place: to the register, to a file of secrets, out of the
// folder. Whatever it leads to, nothing is written there.
TEST(JournalFile, ASymbolicLinkInItsPlaceIsRefusedAndWhatItLeadsToLeftAlone) {
  const ScratchDir dir;
  const auto other = dir / "other.txt";
  WriteBytes(other, "kept\n");
  const auto journal = dir / "journal.csv";
  for (const std::filesystem::path& target : {other, dir / "missing.txt"}) {
    std::filesystem::remove(journal);
    std::filesystem::create_symlink(target, journal);
    try {
      testing::AppendLines(journal, 0, 1);
      ADD_FAILURE() << "appended";
    } catch (const JournalUnavailable& failure) {
      EXPECT_EQ(failure.journal(), journal);
      EXPECT_STREQ(failure.what(), "Is a link, not a file");
    }
  }
  EXPECT_EQ(ReadBytes(other), "kept\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "missing.txt"));  // not made through the link
}

}  // namespace
}  // namespace ortan
