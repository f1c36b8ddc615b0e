// A backup never follows a link that others could have put into the course's folder: a lab's
// share may hold one to any file the service's user can read.
#include <gtest/gtest.h>

#include "access/private_state.h"
#include "instructor/course_backup.h"
#include "support/scratch_dir.h"
#include "support/test_register.h"

namespace ortan {
namespace {

namespace fs = std::filesystem;

TEST(CourseBackupLinks, AreNeitherFollowedNorCopied) {
  const ScratchDir scratch;
  const fs::path course = scratch / "course";
  fs::create_directory(course);
  const RegisterPlace place{course / "Spisok.dat", KeyGenerator::kDefaultStartState};
  testing::CreateRegister(place.file, BuildKeyTable());
  WriteBytes(scratch / "secret", "not the course's");
  fs::create_symlink(scratch / "secret", course / "course.conf");
  const PrivateState state(scratch / "private");
  fs::create_symlink(scratch / "secret", state.folder() / "instructors");

  BackUpCourse(place, state.folder(), scratch / "backup", Language::English);
  EXPECT_TRUE(fs::exists(scratch / "backup" / "Spisok.dat"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(scratch / "backup" / "course.conf")));
  EXPECT_FALSE(
      fs::exists(fs::symlink_status(scratch / "backup" / kBackupStateFolder / "instructors")));
}

}  // namespace
}  // namespace ortan
