#include "register/journal_file.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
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

TEST(JournalFile, AFolderInItsPlaceIsAnError) {
  const ScratchDir dir;
  std::filesystem::create_directory(dir / "journal.csv");
  EXPECT_THROW(AppendJournalLine(dir / "journal.csv", kJournalHeader, "a\n"), IoError);
}

}  // namespace
}  // namespace ortan
