/*
 * Tests on POSIX that the private state accepts only a folder and key files that belong to the
 * user and are closed to others as required. The constructor makes the folder if it is missing and
 * otherwise checks it; Key then reads a key file from it or draws a new key and keeps it there.
 * What is not private throws NotPrivate with the fault and the path, and a key of the wrong length
 * throws DamagedKey. Keys drawn by several threads at once must come out the same.
 */
#include "access/private_state.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <latch>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/private_files.h"
#include "support/file_permissions_posix.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

constexpr std::size_t kKeySize = 32;

PrivacyFault FaultOf(const std::filesystem::path& folder) {
  try {
    // The braces matter: with round brackets this would declare a variable named folder instead of
    // checking the path.
    PrivateState{folder};
  } catch (const NotPrivate& refused) {
    EXPECT_EQ(refused.where(), folder);
    return refused.fault();
  }
  ADD_FAILURE() << folder << " was taken for private";
  // Returned after the failure is recorded, just to complete the function.
  return PrivacyFault::NotAFile;
}

TEST(PrivateState, AMissingFolderIsMadeTheOwnersAlone) {
  const ScratchDir dir;
  const PrivateState state(dir / "private");
  EXPECT_EQ(Permissions(dir / "private"), 0700);
  // For a folder the rule is about writing: 0750 lets the group list it and is accepted, while key
  // files below may not even be read by others.
  EXPECT_EQ(state.folder(), dir / "private");
  ::chmod((dir / "private").c_str(), 0750);  // others may look, not write
  EXPECT_NO_THROW(PrivateState{dir / "private"});
}

TEST(PrivateState, AFolderOthersMayChangeIsRefused) {
  const ScratchDir dir;
  // The real folder has mode 0700, so "linked" can be refused only for being a link.
  std::filesystem::create_directory(dir / "real");
  ::chmod((dir / "real").c_str(), 0700);
  std::filesystem::create_directory_symlink(dir / "real", dir / "linked");
  WriteBytes(dir / "file", "");
  // The bits that matter are the write bits of group and others: 0770 has the group's, 0703 has
  // that of others (3 is write and search), and 0777 has both.
  const struct {
    const char* name;
    mode_t mode;  // 0: as made
    PrivacyFault fault;
  } cases[] = {
      {"group", 0770, PrivacyFault::OthersMayWrite},
      {"others", 0703, PrivacyFault::OthersMayWrite},
      {"everyone", 0777, PrivacyFault::OthersMayWrite},
      {"linked", 0, PrivacyFault::Link},
      {"file", 0, PrivacyFault::NotAFolder},
  };
  for (const auto& c : cases) {
    if (c.mode != 0) {
      // The mode is set in a second step because the umask takes bits away from a new folder: with
      // 022, 0777 would end up as 0755 and be accepted.
      std::filesystem::create_directory(dir / c.name);
      ::chmod((dir / c.name).c_str(), c.mode);
    }
    EXPECT_EQ(FaultOf(dir / c.name), c.fault) << c.name;
  }
}

// Only a privileged test can give a folder or a file away to another user.
TEST(PrivateState, AFolderOrKeyOfAnotherUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs to give files to another user";
  constexpr uid_t kNobody = 65534;
  const ScratchDir dir;
  std::filesystem::create_directory(dir / "theirs");
  ::chmod((dir / "theirs").c_str(), 0700);
  ASSERT_EQ(::chown((dir / "theirs").c_str(), kNobody, kNobody), 0);
  EXPECT_EQ(FaultOf(dir / "theirs"), PrivacyFault::OtherOwner);

  const PrivateState state(dir / "private");
  // The key has the right length and gets mode 0600 before it is given away, so its owner is all
  // that is wrong with it.
  WriteBytes(dir / "private" / "theirs.key", std::string(kKeySize, 'k'));
  ::chmod((dir / "private" / "theirs.key").c_str(), 0600);
  ASSERT_EQ(::chown((dir / "private" / "theirs.key").c_str(), kNobody, kNobody), 0);
  try {
    state.Key("theirs.key", kKeySize);
    ADD_FAILURE() << "a key of another user was used";
  } catch (const NotPrivate& refused) {
    EXPECT_EQ(refused.fault(), PrivacyFault::OtherOwner);
  }
}

TEST(PrivateState, AKeyIsDrawnOnceAndKeptTheOwnersAlone) {
  const ScratchDir dir;
  const PrivateState state(dir / "private");
  const std::string key = state.Key("test.key", kKeySize);
  EXPECT_EQ(key.size(), kKeySize);
  EXPECT_EQ(Permissions(dir / "private" / "test.key"), 0600);
  EXPECT_EQ(ReadBytes(dir / "private" / "test.key"), key);
  // A second PrivateState on the same folder has to find the key in the file. Drawing a new one
  // would make what was hashed with the old key match no longer.
  EXPECT_EQ(PrivateState(dir / "private").Key("test.key", kKeySize), key);
  EXPECT_NE(state.Key("other.key", kKeySize), key);
  // Looks for .tmp files left behind once the keys are in place.
  for (const auto& entry : std::filesystem::directory_iterator(dir / "private")) {
    EXPECT_FALSE(entry.path().extension() == ".tmp") << entry.path();
  }
}

TEST(PrivateState, KeysDrawnAtOnceAgree) {
  const ScratchDir dir;
  const PrivateState state(dir / "private");
  constexpr int kDrawers = 8;
  // Holds the threads back until all eight have arrived, so that they ask for the missing key as
  // nearly at once as possible.
  std::latch start(kDrawers);
  std::vector<std::string> keys(kDrawers);
  std::vector<std::thread> drawers;
  for (int i = 0; i < kDrawers; ++i) {
    drawers.emplace_back([&, i] {
      start.arrive_and_wait();
      // The vector has its full size before the threads start and each writes its own element, so
      // no lock is needed here.
      keys[static_cast<std::size_t>(i)] = state.Key("shared.key", kKeySize);
    });
  }
  for (std::thread& drawer : drawers) drawer.join();
  // One distinct value among eight means that the drawers whose key was not kept returned the kept
  // one, and the file must hold that same key.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 1u);
  EXPECT_EQ(ReadBytes(dir / "private" / "shared.key"), keys[0]);
}

TEST(PrivateState, AKeyFileThatIsNotTheOwnersAloneIsRefused) {
  const ScratchDir dir;
  const PrivateState state(dir / "private");
  // These keys have the full 32 bytes, so the refusals below cannot come from the length.
  WriteBytes(dir / "outside.key", std::string(kKeySize, 'k'));
  std::filesystem::create_symlink(dir / "outside.key", dir / "private" / "linked.key");
  WriteBytes(dir / "private" / "open.key", std::string(kKeySize, 'k'));
  ::chmod((dir / "private" / "open.key").c_str(), 0644);
  std::filesystem::create_directory(dir / "private" / "folder.key");
  const struct {
    const char* name;
    PrivacyFault fault;
  } cases[] = {
      {"linked.key", PrivacyFault::Link},
      {"open.key", PrivacyFault::OthersMayRead},
      {"folder.key", PrivacyFault::NotAFile},
  };
  for (const auto& c : cases) {
    try {
      state.Key(c.name, kKeySize);
      ADD_FAILURE() << c.name;
    } catch (const NotPrivate& refused) {
      EXPECT_EQ(refused.fault(), c.fault) << c.name;
    }
  }
  // The link was refused without anything being written to the file it leads to.
  EXPECT_EQ(ReadBytes(dir / "outside.key"), std::string(kKeySize, 'k'));

  WriteBytes(dir / "private" / "short.key", "short");
  ::chmod((dir / "private" / "short.key").c_str(), 0600);
  // Five bytes instead of 32, in a file that passes the checks of owner and mode. It is reported
  // as damaged and not replaced by a new key.
  EXPECT_THROW(state.Key("short.key", kKeySize), DamagedKey);
}

}  // namespace
}  // namespace ortan
