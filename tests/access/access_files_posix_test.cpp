/*
 * Checks with POSIX modes that the codes file and the password file are readable and writable by
 * their owner only, and that a register reached through a symbolic link has its codes file beside
 * the link's target.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "access/access_code_file.h"
#include "access/instructor_password.h"
#include "support/file_permissions_posix.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

TEST(AccessFiles, OnlyTheirOwnerMayReadThem) {
  const ScratchDir dir;
  WriteAccessCodes(dir / "Spisok.codes", {{{1, 1}, "$argon2id$a"}});
  EXPECT_EQ(Permissions(dir / "Spisok.codes"), 0600);
  // A file that others could read is replaced by one that they cannot.
  ::chmod((dir / "Spisok.codes").c_str(), 0644);
  WriteAccessCodes(dir / "Spisok.codes", {{{1, 1}, "$argon2id$b"}});
  EXPECT_EQ(Permissions(dir / "Spisok.codes"), 0600);

  StoreInstructorPassword(dir.path(), "long enough password");
  EXPECT_EQ(Permissions(PasswordFileIn(dir.path())), 0600);
}

TEST(AccessFiles, CodesLieBesideTheFileTheRegistersLinkLeadsTo) {
  const ScratchDir dir;
  std::filesystem::create_directory(dir / "share");
  WriteBytes(dir / "share" / "Spisok.dat", "");
  std::filesystem::create_symlink(dir / "share" / "Spisok.dat", dir / "Link.dat");
  // The name comes from the target too: Spisok.codes, not Link.codes. The folder is made canonical
  // because the scratch path may itself contain links.
  EXPECT_EQ(CodesFileFor(dir / "Link.dat"),
            std::filesystem::canonical(dir / "share") / "Spisok.codes");
}

}  // namespace
}  // namespace ortan
