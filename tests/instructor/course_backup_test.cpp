// A course's backup and restore at the library's level: what the copy holds, what a check in the
// way does to each, and where a restore is refused with nothing changed.
#include "instructor/course_backup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "access/access_code_file.h"
#include "access/private_state.h"
#include "access/service_presence.h"
#include "checker/journal_recorder.h"
#include "instructor/course_restore.h"
#include "instructor/tool_failure.h"
#include "register/register_file.h"
#include "support/scratch_dir.h"
#include "support/test_register.h"

namespace ortan {
namespace {

namespace fs = std::filesystem;

// Bounds how long a backup waits for a held record, so the test that expects the wait to run out
// finishes quickly.
constexpr std::chrono::milliseconds kShortWait{100};

// A small course with one student, a journal, settings, codes and a private state. The members are
// initialised in the order declared and build on one another: `course_` and `out_` need
// `scratch_`, and `place_` needs `course_`, so reordering them would read unconstructed paths.
class CourseBackupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(course_);
    testing::CreateRegister(place_.file, keys_);
    testing::PutStudent(place_.file, keys_, 1, 2, "Ivanov", 4, Progress{1, 2});
    // The last line has no line end, like a journal caught in the middle of a write; the copy must
    // stop after "first line".
    WriteBytes(JournalFileFor(place_.file), "header\nfirst line\nsecond, cut sh");
    WriteBytes(course_ / "course.conf", "time-zone = Europe/Moscow\n");
    WriteBytes(CodesFileFor(place_.file), "codes\n");
    fs::create_directory(course_ / "archive");
    (void)state_.Key("access-codes.key", 32);
    WriteBytes(state_.folder() / "codes.lock", "");
  }

  void BackUp() { BackUpCourse(place_, state_.folder(), out_, Language::English, kShortWait); }

  const ScratchDir scratch_;
  const fs::path course_ = scratch_ / "course";
  const RegisterPlace place_{course_ / "Spisok.dat", KeyGenerator::kDefaultStartState};
  const PrivateState state_{scratch_ / "private"};
  const fs::path out_ = scratch_ / "backup";
  const KeyTable keys_ = BuildKeyTable();
};

// The register must match byte for byte, while the journal loses its unfinished tail: "second, cut
// sh" is absent from the copy.
TEST_F(CourseBackupTest, CopiesTheCourseWithTheJournalCutAtItsLastLineEnd) {
  BackUp();
  EXPECT_EQ(testing::FileBytes(out_ / "Spisok.dat"), testing::FileBytes(place_.file));
  EXPECT_EQ(ReadBytes(out_ / "Spisok.journal.csv"), "header\nfirst line\n");
  EXPECT_EQ(ReadBytes(out_ / "course.conf"), ReadBytes(course_ / "course.conf"));
  EXPECT_EQ(ReadBytes(out_ / CodesFileFor(place_.file).filename()), "codes\n");
  // The term archive is the course's past, not its state; a lock file holds nothing.
  EXPECT_FALSE(fs::exists(out_ / "archive"));
  EXPECT_TRUE(fs::exists(out_ / kBackupStateFolder / "access-codes.key"));
  EXPECT_FALSE(fs::exists(out_ / kBackupStateFolder / "codes.lock"));
}

// Even an empty folder in the way is refused, so a backup cannot mix with files already there.
TEST_F(CourseBackupTest, NeverGoesIntoWhatIsThere) {
  fs::create_directory(out_);
  EXPECT_THROW(BackUp(), ToolFailure);
  EXPECT_TRUE(fs::is_empty(out_));
}

// A check between its read and its write-back holds its record: the copy waits for it, and
// makes nothing when it waited too long.
TEST_F(CourseBackupTest, WaitsForACheckThatHoldsItsRecord) {
  RegisterFile check(place_.file);
  // This is the record of the student that SetUp registered, locked through a separate
  // RegisterFile as a check would hold it.
  check.LockRecord(RecordIndex(1, 2), LockKind::Exclusive);
  EXPECT_THROW(BackUp(), ToolFailure);
  // The failed attempt must leave no folder behind, or the retry below would be refused for a
  // target that already exists.
  EXPECT_FALSE(fs::exists(out_));
  // Closing the file gives up the lock, which lets the same backup succeed.
  check.Close();
  BackUp();
  EXPECT_TRUE(fs::exists(out_ / "Spisok.dat"));
}

TEST_F(CourseBackupTest, RestoresIntoANewFolderAndItsNewState) {
  BackUp();
  const RegisterPlace restored{scratch_ / "restored" / "Spisok.dat", place_.keySeed};
  RestoreCourse(out_, restored, scratch_ / "restored-private", Language::English);
  EXPECT_EQ(testing::FileBytes(restored.file), testing::FileBytes(place_.file));
  EXPECT_EQ(ReadBytes(JournalFileFor(restored.file)), "header\nfirst line\n");
  EXPECT_EQ(ReadBytes(restored.Folder() / "course.conf"), ReadBytes(course_ / "course.conf"));
  // Asking both states for the key compares its contents: a key newly made in the restored state
  // would differ from the course's own.
  EXPECT_EQ(PrivateState(scratch_ / "restored-private").Key("access-codes.key", 32),
            state_.Key("access-codes.key", 32));
}

// What makes a course a running one, each refused before anything of it changes.
TEST_F(CourseBackupTest, RefusesARunningCourse) {
  BackUp();
  // Changing the register after the backup makes a restore visible: the current bytes now differ
  // from the copy's.
  testing::PutStudent(place_.file, keys_, 1, 3, "Petrov", 4, Progress{1, 1});
  const std::vector<char> before = testing::FileBytes(place_.file);
  // Each entry pairs a reason with a function that takes hold of the course and returns another
  // function that lets go. The holder lives in a shared_ptr because std::function needs a copyable
  // callable, and the returned function keeps it alive until the loop releases it.
  const std::vector<std::pair<const char*, std::function<std::function<void()>()>>> holders = {
      {"a service serves it",
       [&]() -> std::function<void()> {
         auto presence =
             std::make_shared<std::optional<ServicePresence>>(ServicePresence::TryTake(state_));
         EXPECT_TRUE(presence->has_value());
         return [presence] { presence->reset(); };
       }},
      {"a check holds a record",
       [&]() -> std::function<void()> {
         auto check = std::make_shared<RegisterFile>(place_.file);
         // No student was put at this place; a lock on an unused record is still enough to refuse
         // the restore.
         check->LockRecord(RecordIndex(4, 5), LockKind::Exclusive);
         return [check] { check->Close(); };
       }},
  };
  for (const auto& [why, hold] : holders) {
    SCOPED_TRACE(why);
    const std::function<void()> release = hold();
    EXPECT_THROW(RestoreCourse(out_, place_, state_.folder(), Language::English), ToolFailure);
    EXPECT_EQ(testing::FileBytes(place_.file), before);
    // Releasing before the next round ensures that each refusal has a single cause, and that the
    // final restore meets no holder.
    release();
  }
  // The same call now succeeds and takes the register back to the backup, without the student
  // added after it.
  RestoreCourse(out_, place_, state_.folder(), Language::English);
  EXPECT_NE(testing::FileBytes(place_.file), before);
  EXPECT_EQ(testing::FileBytes(place_.file), testing::FileBytes(out_ / "Spisok.dat"));
}

// The backup folder exists but is empty. The refusal must come before the target folder is
// created, so a failed restore leaves no trace there.
TEST_F(CourseBackupTest, RefusesAFolderWithoutARegister) {
  fs::create_directory(out_);
  const RegisterPlace elsewhere{scratch_ / "elsewhere" / "Spisok.dat", place_.keySeed};
  EXPECT_THROW(RestoreCourse(out_, elsewhere, scratch_ / "elsewhere-private", Language::English),
               ToolFailure);
  EXPECT_FALSE(fs::exists(elsewhere.Folder()));
}

}  // namespace
}  // namespace ortan
