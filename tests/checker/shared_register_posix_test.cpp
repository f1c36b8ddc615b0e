// A register shared by several lab PCs, with POSIX machinery: processes that check at the same
// moment, a read-only mount.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "checker/check_in.h"
#include "checker/shared_register_fixture.h"
#include "numeric/fp_guard.h"
#include "register/register_file.h"
#include "topics/dispatch.h"

namespace ortan {
namespace {

// Two PCs check the same student at the same moment, one topics 1..13 and the other 14..26.
// Without the record lock one of two overlapping write-backs is lost.
TEST_F(SharedRegister, ConcurrentChecksOfOneRecordLoseNoUpdate) {
  std::array<int, 27> expected{};  // checks that complete for topic t
  for (int t = 1; t <= 26; ++t) {
    if (const TopicSolver solver = FindSolver(t)) {
      try {
        SolveGuarded(solver, 5, 17);
        expected[static_cast<std::size_t>(t)] = 1;
      } catch (const FloatingPointError&) {
      }
    }
  }

  constexpr int kRounds = 8;
  for (int round = 0; round < kRounds; ++round) {
    PutRecord(5, 17, "", 1, {});
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    pid_t children[2];
    for (int half = 0; half < 2; ++half) {
      children[half] = ::fork();
      ASSERT_GE(children[half], 0);
      if (children[half] == 0) {
        char go;
        ::close(start[1]);
        if (::read(start[0], &go, 1) != 0) ::_exit(3);  // wait until the parent lets both go
        int failures = 0;
        for (int t = 1 + 13 * half; t <= 13 + 13 * half; ++t) {
          try {
            CheckTopic(t);
          } catch (const FloatingPointError&) {
          } catch (...) {
            ++failures;
          }
        }
        ::_exit(failures == 0 ? 0 : 1);
      }
    }
    ::close(start[0]);
    ::close(start[1]);  // both children see end-of-file at once
    for (const pid_t child : children) {
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
    for (int t = 1; t <= 26; ++t) {
      ASSERT_EQ(GetProgress(5, 17, t).count, expected[static_cast<std::size_t>(t)])
          << "topic " << t << ", round " << round;
    }
  }
}

TEST_F(SharedRegister, AReadOnlyRegisterIsRefusedAtTheOpen) {
  // Root opens any file whatever its mode, so the register sits on a read-only mount when the
  // tests run as root; otherwise the file mode does it.
  const auto mountPoint = dir_ / "readonly";
  std::filesystem::create_directory(mountPoint);
  const bool mounted = ::geteuid() == 0 &&
                       std::system(("mount --bind '" + dir_.string() + "' '" + mountPoint.string() +
                                    "' && mount -o remount,ro,bind '" + mountPoint.string() + "'")
                                       .c_str()) == 0;
  auto file = mountPoint / "Spisok.dat";
  if (!mounted) {
    ASSERT_NE(::geteuid(), 0u) << "cannot make a read-only mount as root";
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read);
    file = path_;
  }
  const auto before = FileBytes();
  EXPECT_EQ(MessageOf([&] {
              CheckAnswers(file, keySeed_, {{5, 17, 1}, {}}, {});
            }),
            "File access denied");
  EXPECT_EQ(MessageOf([&] { ReadCheckIn(file, keySeed_, {5, 17, 1}); }), "File access denied");
  if (mounted) std::system(("umount '" + mountPoint.string() + "'").c_str());
  EXPECT_EQ(FileBytes(), before);
}

}  // namespace
}  // namespace ortan
