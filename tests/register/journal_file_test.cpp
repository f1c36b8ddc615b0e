#include "register/journal_file.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "register/io_error.h"
#include "support/scratch_dir.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace ortan {
namespace {

constexpr std::string_view kHeader = "writer,line,padding\n";

// A line long enough that two unlocked appends at one end would overwrite each other.
std::string Line(int writer, int line) {
  return std::to_string(writer) + ',' + std::to_string(line) + ',' + std::string(3000, 'x') + '\n';
}

TEST(JournalFile, StartsWithTheHeaderAndAppendsInOrder) {
  const ScratchDir dir;
  const auto journal = dir / "journal.csv";
  EXPECT_EQ(ReadJournalText(journal), "");
  AppendJournalLine(journal, kHeader, "a\n");
  AppendJournalLine(journal, kHeader, "b\n");
  EXPECT_EQ(ReadJournalText(journal), std::string(kHeader) + "a\nb\n");
}

TEST(JournalFile, AnEmptyFileGetsTheHeaderATornLastLineItsEnd) {
  const ScratchDir dir;
  const auto journal = dir / "journal.csv";
  std::ofstream(journal, std::ios::binary).flush();
  AppendJournalLine(journal, kHeader, "a\n");
  std::ofstream(journal, std::ios::binary | std::ios::app) << "torn";
  AppendJournalLine(journal, kHeader, "b\n");
  EXPECT_EQ(ReadJournalText(journal), std::string(kHeader) + "a\ntorn\nb\n");
}

TEST(JournalFile, AFolderInItsPlaceIsAnError) {
  const ScratchDir dir;
  std::filesystem::create_directory(dir / "journal.csv");
  EXPECT_THROW(AppendJournalLine(dir / "journal.csv", kHeader, "a\n"), IoError);
}

#ifndef _WIN32
TEST(JournalFile, AppendsFromSeveralProcessesNeitherInterleaveNorTear) {
  const ScratchDir dir;
  const auto journal = dir / "journal.csv";
  constexpr int kWriters = 4;
  constexpr int kLines = 40;
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t child = ::fork();
    if (child == 0) {
      try {
        for (int i = 0; i < kLines; ++i) AppendJournalLine(journal, kHeader, Line(w, i));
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

  std::string text = ReadJournalText(journal);
  ASSERT_EQ(text.rfind(kHeader, 0), 0u);
  text.erase(0, kHeader.size());
  std::map<int, int> nextLine;  // each writer's lines arrive whole and in its own order
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    ASSERT_NE(end, std::string::npos);
    const std::string line = text.substr(start, end - start + 1);
    const int writer = std::stoi(line);
    ASSERT_EQ(line, Line(writer, nextLine[writer]++));
    start = end + 1;
  }
  for (int w = 0; w < kWriters; ++w) EXPECT_EQ(nextLine[w], kLines) << w;
}
#endif

}  // namespace
}  // namespace ortan
