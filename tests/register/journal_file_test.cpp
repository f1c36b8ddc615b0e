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
#include "support/under_ci.h"

namespace ortan {
namespace {

using testing::kJournalHeader;

TEST(JournalFile, StartsWithTheHeaderAndAppendsInOrder) {
  const ScratchDir dir;
  const auto journal = dir / "journal.csv";
  EXPECT_EQ(ReadJournalText(journal), "");
  AppendJournalLine(journal, kJournalHeader, "a\n");
  AppendJournalLine(journal, kJournalHeader, "b\n");
  EXPECT_EQ(ReadJournalText(journal), std::string(kJournalHeader) + "a\nb\n");
}

TEST(JournalFile, AnEmptyFileGetsTheHeaderATornLastLineItsEnd) {
  const ScratchDir dir;
  const auto journal = dir / "journal.csv";
  std::ofstream(journal, std::ios::binary).flush();
  AppendJournalLine(journal, kJournalHeader, "a\n");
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
  std::vector<std::string> errors(kWriters);
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&, w] {
      try {
        testing::AppendLines(journal, w, kLines);
      } catch (const IoError& error) {
        errors[static_cast<std::size_t>(w)] = error.what();
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  for (const std::string& error : errors) EXPECT_EQ(error, "");
  testing::ExpectWholeLines(journal, kWriters, kLines);
}

TEST(JournalFile, AFolderInItsPlaceIsAnError) {
  const ScratchDir dir;
  std::filesystem::create_directory(dir / "journal.csv");
  EXPECT_THROW(AppendJournalLine(dir / "journal.csv", kJournalHeader, "a\n"), JournalUnavailable);
}

// Lab PCs may put a link in the journal's place; on Windows a symbolic link is a reparse point.
TEST(JournalFile, ALinkOrASecondNameInItsPlaceIsRefusedAndTheOtherFileLeftAlone) {
  struct Case {
    const char* name;
    void (*make)(const std::filesystem::path& to, const std::filesystem::path& link,
                 std::error_code& error);
    const char* message;
  };
  const Case cases[] = {
      {"symbolic link",
       [](const std::filesystem::path& to, const std::filesystem::path& link,
          std::error_code& error) { std::filesystem::create_symlink(to, link, error); },
       "Is a link, not a file"},
      {"hard link",
       [](const std::filesystem::path& to, const std::filesystem::path& link,
          std::error_code& error) { std::filesystem::create_hard_link(to, link, error); },
       "Has other names, not a file of its own"}};
  for (const Case& c : cases) {
    const ScratchDir dir;
    const auto other = dir / "other.txt";
    WriteBytes(other, "kept\n");
    const auto journal = dir / "journal.csv";
    std::error_code error;
    c.make(other, journal, error);
    if (error) {
      ORTAN_CANNOT_RUN("cannot make a " << c.name << " here: " << error.message());
    }
    try {
      AppendJournalLine(journal, kJournalHeader, "a\n");
      ADD_FAILURE() << c.name << ": appended";
    } catch (const JournalUnavailable& failure) {
      EXPECT_EQ(failure.journal(), journal) << c.name;
      EXPECT_STREQ(failure.what(), c.message) << c.name;
    }
    EXPECT_EQ(ReadBytes(other), "kept\n") << c.name;
  }
}

}  // namespace
}  // namespace ortan
