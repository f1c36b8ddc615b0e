/*
 * Tests on POSIX who may read the codes and accounts files, and what happens when symbolic links
 * stand in the way. Codes are written with mode 0600 whatever the mode of the file before, while
 * accounts are checked when they are used and refused with NotPrivate. A link in place of the
 * accounts is refused, but a link to the register is followed to find its codes.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "access/access_code_file.h"
#include "access/instructor_accounts.h"
#include "access/private_state.h"
#include "platform/private_files.h"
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

  const InstructorAccounts accounts(PrivateState(dir / "private"), dir.path());
  accounts.Set("Петрова", "long enough password");
  EXPECT_EQ(Permissions(accounts.File()), 0600);
  ::chmod(accounts.File().c_str(), 0644);
  // Unlike the codes above, which a new write puts right, accounts with a wider mode are refused
  // even for reading.
  EXPECT_THROW(accounts.Names(), NotPrivate) << "accounts others could read are not trusted";
}

TEST(AccessFiles, AccountsReachedThroughALinkAreRefused) {
  const ScratchDir dir;
  const InstructorAccounts accounts(PrivateState(dir / "private"), dir.path());
  // The target holds a tab-separated line and gets mode 0600, so the link itself is left as the
  // ground for refusal.
  WriteBytes(dir / "elsewhere", "Петрова\t$argon2id$a\n");
  ::chmod((dir / "elsewhere").c_str(), 0600);
  // The PrivateState made above has already created the folder, so the link can be put where the
  // accounts file would be.
  std::filesystem::create_symlink(dir / "elsewhere", accounts.File());
  EXPECT_THROW(accounts.Names(), NotPrivate);
  EXPECT_THROW(accounts.Matches("Петрова", "long enough password"), NotPrivate);
  EXPECT_THROW(accounts.Set("Сидоров", "long enough password"), NotPrivate);
  EXPECT_EQ(ReadBytes(dir / "elsewhere"), "Петрова\t$argon2id$a\n") << "nothing written through it";
  EXPECT_TRUE(std::filesystem::is_symlink(accounts.File()));
}

TEST(AccessFiles, CodesLieBesideTheFileTheRegistersLinkLeadsTo) {
  const ScratchDir dir;
  std::filesystem::create_directory(dir / "share");
  WriteBytes(dir / "share" / "Spisok.dat", "");
  std::filesystem::create_symlink(dir / "share" / "Spisok.dat", dir / "Link.dat");
  // Both the folder and the name come from the link's target: Link.dat gives share/Spisok.codes,
  // not Link.codes. The expected folder is made canonical because the scratch folder may itself be
  // reached through a link.
  EXPECT_EQ(CodesFileFor(dir / "Link.dat"),
            std::filesystem::canonical(dir / "share") / "Spisok.codes");
}

}  // namespace
}  // namespace ortan
