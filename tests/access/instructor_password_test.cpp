/*
 * Covers the instructor password kept as an Argon2id hash in a file of the given folder. Storing
 * refuses passwords under ten characters and otherwise replaces the file; the set and match
 * queries read it afresh by folder. A missing or damaged file counts as no password set and
 * matches nothing.
 */
#include "access/instructor_password.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scratch_dir.h"

namespace ortan {
namespace {

TEST(InstructorPassword, IsKeptInTheFolderAsAHash) {
  const ScratchDir dir;
  EXPECT_EQ(PasswordFileIn(dir.path()), dir / "ortan-server.password");
  EXPECT_FALSE(InstructorPasswordSet(dir.path()));
  // With no password stored the answer is a plain false, not an exception.
  EXPECT_FALSE(InstructorPasswordMatches(dir.path(), "anything at all"));

  StoreInstructorPassword(dir.path(), "пароль преподавателя");
  EXPECT_TRUE(InstructorPasswordSet(dir.path()));
  EXPECT_TRUE(InstructorPasswordMatches(dir.path(), "пароль преподавателя"));
  // The trailing space counts: a password is compared as typed, without trimming.
  EXPECT_FALSE(InstructorPasswordMatches(dir.path(), "пароль преподавателя "));
  const std::string stored = ReadBytes(PasswordFileIn(dir.path()));
  EXPECT_TRUE(stored.starts_with("$argon2id$")) << stored;
  EXPECT_EQ(stored.find("пароль"), std::string::npos);

  // A new password replaces the old one.
  StoreInstructorPassword(dir.path(), "another password");
  EXPECT_TRUE(InstructorPasswordMatches(dir.path(), "another password"));
  EXPECT_FALSE(InstructorPasswordMatches(dir.path(), "пароль преподавателя"));
}

TEST(InstructorPassword, AShortOneIsRefusedAndNothingStored) {
  const ScratchDir dir;
  // Characters count, not bytes: nine Cyrillic letters are 18 bytes and still too short.
  for (const char* password : {"", "123456789", "девятьбук"}) {
    // The lengths tried are 0, 9 and 9 characters, the last two just under the limit of ten.
    EXPECT_THROW(StoreInstructorPassword(dir.path(), password), PasswordTooShort) << password;
  }
  EXPECT_FALSE(InstructorPasswordSet(dir.path()));
  try {
    StoreInstructorPassword(dir.path(), "short");
  } catch (const PasswordTooShort& error) {
    EXPECT_STREQ(error.what(), "the password must have at least 10 characters");
  }
}

TEST(InstructorPassword, ADamagedFileMatchesNothing) {
  const ScratchDir dir;
  WriteBytes(PasswordFileIn(dir.path()), "not a hash\n");
  EXPECT_FALSE(InstructorPasswordSet(dir.path()));
  // The file's own text is tried as the password, so a comparison with the raw content would be
  // caught here.
  EXPECT_FALSE(InstructorPasswordMatches(dir.path(), "not a hash"));
}

}  // namespace
}  // namespace ortan
