/*
 * Tests the change of one kept Argon2id hash into a keyed one once the student's code is known.
 * RehashAccessCode is told which hash the code was verified against and replaces the line only if
 * the file still holds that hash and the lock on changes can be had. Otherwise it returns false
 * and leaves the file as it was.
 */
#include "access/code_rehash.h"

#include <gtest/gtest.h>

#include "access/access_code_file.h"
#include "access/codes_change_lock.h"
#include "access/private_state.h"
#include "access/secret_hash.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

class CodeRehash : public ::testing::Test {
 protected:
  const ScratchDir dir;
  const std::filesystem::path file = dir / "Spisok.codes";
  const PrivateState state{dir / "private"};
  const AccessCodeKey key = AccessCodeKeyOf(state);
  // A real hash of the code used in the tests; the line for 2 5 is never verified, so any text of
  // that form will do.
  const std::string argon2id = HashSecret("ABCDEFGHJKMN");
  const AccessCodes before = {{{1, 1}, argon2id}, {{2, 5}, "$argon2id$other"}};
};

TEST_F(CodeRehash, TheLineBecomesKeyedAndTheOthersStay) {
  WriteAccessCodes(file, before);
  EXPECT_TRUE(RehashAccessCode(file, state, key, {1, 1}, argon2id, "abcd-efgh-jkmn"));
  const AccessCodes after = ReadAccessCodes(file);
  EXPECT_EQ(FormOf(after.at({1, 1})), CodeHashForm::Keyed);
  EXPECT_TRUE(AccessCodeMatches(key, {1, 1}, after.at({1, 1}), "ABCD-EFGH-JKMN"));
  EXPECT_EQ(after.at({2, 5}), before.at({2, 5}));
}

// What another wrote since the code was verified wins: a renewed code is not put back, and
// nothing is written while another holds the lock.
TEST_F(CodeRehash, NothingChangesUnderAnotherWriter) {
  WriteAccessCodes(file, {{{1, 1}, "$argon2id$renewed"}, {{2, 5}, "$argon2id$other"}});
  const std::string renewed = ReadBytes(file);
  // The file now holds "$argon2id$renewed" for 1 1 and not the hash passed in, so the call must
  // give way.
  EXPECT_FALSE(RehashAccessCode(file, state, key, {1, 1}, argon2id, "ABCDEFGHJKMN"));
  EXPECT_EQ(ReadBytes(file), renewed);

  WriteAccessCodes(file, before);
  const std::string kept = ReadBytes(file);
  {
    // The lock lasts as long as this object. The inner block ends before the last call, which
    // succeeds with the same arguments that failed under the lock.
    const std::optional<CodesChangeLock> held = CodesChangeLock::TryTake(state);
    ASSERT_TRUE(held);
    EXPECT_FALSE(CodesChangeLock::TryTake(state)) << "one holder at a time";
    EXPECT_FALSE(RehashAccessCode(file, state, key, {1, 1}, argon2id, "ABCDEFGHJKMN"));
    EXPECT_EQ(ReadBytes(file), kept);
    // TryTake gives up at once with an empty result, whereas Take waits for the given time, here
    // 30 ms, and then throws.
    EXPECT_THROW(CodesChangeLock::Take(state, std::chrono::milliseconds(30)), CodesBusy);
  }
  EXPECT_TRUE(RehashAccessCode(file, state, key, {1, 1}, argon2id, "ABCDEFGHJKMN"));
}

}  // namespace
}  // namespace ortan
