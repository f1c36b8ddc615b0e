// A new term at the library's level: what is archived and written for each kind of register in
// the course's folder, and what stops it with nothing changed.
#include "instructor/new_term.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "access/private_state.h"
#include "checker/journal_recorder.h"
#include "instructor/class_list.h"
#include "register/register_file.h"
#include "support/scratch_dir.h"
#include "support/test_register.h"

namespace ortan {
namespace {

namespace fs = std::filesystem;

// 2027-01-04T07:15:32Z.
const auto kMonday = std::chrono::sys_days{std::chrono::year{2027} / 1 / 4} +
                     std::chrono::hours(7) + std::chrono::minutes(15) + std::chrono::seconds(32);

class NewTermTest : public ::testing::Test {
 protected:
  std::optional<TermArchive> Start(const std::function<void()>& logged = [] {}) {
    const std::vector<ClassListEntry> entries =
        ParseClassList("group,number,name\n2,3,Новиков Н. Н.\n", "list", Language::English);
    return StartNewTerm(place_, entries, state_, logged, kMonday, Language::English,
                        std::chrono::milliseconds(100));
  }

  std::string NameAt(const fs::path& file, int group, int number) const {
    RegisterFile opened(file, FileAccess::Read);
    const int r = RecordIndex(group, number);
    const std::string name =
        DecodeName(opened.ReadStudentRec(r), keys_.at(static_cast<std::size_t>(r)));
    opened.Close();
    return Cp1251ToUtf8(name);
  }

  const ScratchDir scratch_;
  const RegisterPlace place_{scratch_ / "Spisok.dat", KeyGenerator::kDefaultStartState};
  const PrivateState state_{scratch_ / "private"};
  const KeyTable keys_ = BuildKeyTable();
};

TEST_F(NewTermTest, TheFirstTermNeedsNoArchive) {
  EXPECT_FALSE(Start().has_value());
  EXPECT_EQ(fs::file_size(place_.file), kRegisterSize);
  EXPECT_EQ(NameAt(place_.file, 2, 3), "Новиков Н. Н.");
  EXPECT_FALSE(fs::exists(scratch_ / "archive"));
  EXPECT_TRUE(ListTermArchives(place_).empty());
}

// A register of another length is archived as it is and replaced by a whole one, as init does.
TEST_F(NewTermTest, AShortRegisterIsKeptAsItIsAndReplacedByAWholeOne) {
  testing::CreateRegister(place_.file, keys_);
  testing::PutStudent(place_.file, keys_, 1, 1, "Старый С. С.", 4, {.mask = 1, .count = 2});
  fs::resize_file(place_.file, 1000 * kRecordSize / 10);
  const std::string old = ReadBytes(place_.file);

  const std::optional<TermArchive> archive = Start();
  ASSERT_TRUE(archive.has_value());
  EXPECT_EQ(archive->name, "2027-01-04T0715Z");
  EXPECT_EQ(archive->startedUtc, "2027-01-04T07:15:00Z");
  EXPECT_EQ(archive->named, 1);
  EXPECT_EQ(ReadBytes(scratch_ / "archive" / archive->name / "Spisok.dat"), old);
  EXPECT_EQ(fs::file_size(place_.file), kRegisterSize);
  EXPECT_EQ(NameAt(place_.file, 1, 1), "");
  EXPECT_EQ(NameAt(place_.file, 2, 3), "Новиков Н. Н.");
}

TEST_F(NewTermTest, ArchivesAreListedNewestFirstAndOtherFoldersPassedOver) {
  testing::CreateRegister(place_.file, keys_);
  testing::PutStudent(place_.file, keys_, 1, 1, "Старый С. С.", 4, {});
  for (int term = 0; term < 11; ++term) Start();  // the same minute: -2 up to -11
  fs::create_directory(scratch_ / "archive" / "notes");
  WriteBytes(scratch_ / "archive" / "2099-01-01T0000Z", "not a folder");
  const std::vector<TermArchive> archives = ListTermArchives(place_);
  ASSERT_EQ(archives.size(), 11u);
  EXPECT_EQ(archives.front().name, "2027-01-04T0715Z-11");
  EXPECT_EQ(archives[1].name, "2027-01-04T0715Z-10");
  EXPECT_EQ(archives.back().name, "2027-01-04T0715Z");
  EXPECT_EQ(archives.back().named, 1);   // the first class
  EXPECT_EQ(archives.front().named, 1);  // the list's one student
}

// A record that a check holds longer than the new term waits, or a log that cannot take its line,
// stops the new term before anything changed.
TEST_F(NewTermTest, WhatStopsANewTermChangesNothing) {
  testing::CreateRegister(place_.file, keys_);
  RecordInJournal(place_.file, JournalEntry{}, std::chrono::milliseconds(100));
  const std::string oldRegister = ReadBytes(place_.file);
  const std::string oldJournal = ReadBytes(scratch_ / "Spisok.journal.csv");
  const auto unchanged = [&] {
    EXPECT_EQ(ReadBytes(place_.file), oldRegister);
    EXPECT_EQ(ReadBytes(scratch_ / "Spisok.journal.csv"), oldJournal);
    EXPECT_TRUE(ListTermArchives(place_).empty());
  };
  {
    RegisterFile checking(place_.file);
    checking.LockRecord(RecordIndex(7, 20), LockKind::Exclusive);
    EXPECT_THROW(Start(), IoError);
    unchanged();
  }
  EXPECT_THROW(Start([] { throw std::runtime_error("the log is unavailable"); }),
               std::runtime_error);
  unchanged();
}

}  // namespace
}  // namespace ortan
