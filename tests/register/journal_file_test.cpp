/*
 * Checks appends to the journal through what ReadJournalText then returns: the header once, whole
 * lines in order, and a repaired end after a torn line. Threads that append at once go through the
 * shared fixture, which numbers each writer's lines so that a lost, mixed or reordered one shows.
 * The last tests put something other than a plain file in the journal's place and expect
 * JournalUnavailable. Each test works in a scratch folder of its own.
 */
#include "register/journal_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/io_error.h"
#include "register/journal_fixture.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

using testing::kJournalHeader;

TEST(JournalFile, StartsWithTheHeaderAndAppendsInOrder) {
  const ScratchDir dir;
  const auto journal = dir / "journal.csv";
  // A journal that does not exist yet reads as empty text and is not an error.
  EXPECT_EQ(ReadJournalText(journal), "");
  AppendJournalLine(journal, kJournalHeader, "a\n");
  AppendJournalLine(journal, kJournalHeader, "b\n");
  EXPECT_EQ(ReadJournalText(journal), std::string(kJournalHeader) + "a\nb\n");
}

TEST(JournalFile, AnEmptyFileGetsTheHeaderATornLastLineItsEnd) {
  const ScratchDir dir;
  const auto journal = dir / "journal.csv";
  // Creates the file with no bytes in it: the header must depend on the file being empty, not on
  // its being new.
  std::ofstream(journal, std::ios::binary).flush();
  AppendJournalLine(journal, kJournalHeader, "a\n");
  // Leaves a last line without its end, as an interrupted append would. The next append must add
  // the missing line end before "b", or the two would join as "tornb"; the torn text itself is
  // kept.
  std::ofstream(journal, std::ios::binary | std::ios::app) << "torn";
  AppendJournalLine(journal, kJournalHeader, "b\n");
  EXPECT_EQ(ReadJournalText(journal), std::string(kJournalHeader) + "a\ntorn\nb\n");
}

// As a service's worker threads append, each with an open of its own.
TEST(JournalFile, AppendsFromManyThreadsNeitherInterleaveNorTear) {
  const ScratchDir dir;
  const auto journal = dir / "journal.csv";
  constexpr int kWriters = 16;
  constexpr int kLines = 20;
  std::vector<std::thread> writers;
  // Sized before the threads start, so each one writes its own element and the vector never moves
  // under them.
  std::vector<std::string> errors(kWriters);
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&, w] {
      try {
        testing::AppendLines(journal, w, kLines);
      } catch (const IoError& error) {
        // An exception that left the thread's function would end the whole test program, so the
        // message is kept and checked after the join.
        errors[static_cast<std::size_t>(w)] = error.what();
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  for (const std::string& error : errors) EXPECT_EQ(error, "");
  // 16 writers of 20 lines make 320 lines, each more than 3000 characters long.
  testing::ExpectWholeLines(journal, kWriters, kLines);
}

TEST(JournalFile, AFolderInItsPlaceIsAnError) {
  const ScratchDir dir;
  std::filesystem::create_directory(dir / "journal.csv");
  EXPECT_THROW(AppendJournalLine(dir / "journal.csv", kJournalHeader, "a\n"), JournalUnavailable);
}

// Lab PCs may give the journal's name to another file of the folder (symbolic links: the
// tests of each system).
TEST(JournalFile, ASecondNameOfAnotherFileInItsPlaceIsRefusedAndThatFileLeftAlone) {
  const ScratchDir dir;
  const auto other = dir / "other.txt";
  WriteBytes(other, "kept\n");
  const auto journal = dir / "journal.csv";
  // A hard link is an ordinary file to whoever opens it, with nothing to mark it as a link; what
  // tells it apart is that the file has more than one name.
  std::filesystem::create_hard_link(other, journal);
  try {
    AppendJournalLine(journal, kJournalHeader, "a\n");
    ADD_FAILURE() << "appended";
  } catch (const JournalUnavailable& failure) {
    EXPECT_EQ(failure.journal(), journal);
    EXPECT_STREQ(failure.what(), "Has other names, not a file of its own");
  }
  // The refusal must come before the first byte is written, header included, since both names lead
  // to the same content.
  EXPECT_EQ(ReadBytes(other), "kept\n");
}

}  // namespace
}  // namespace ortan
