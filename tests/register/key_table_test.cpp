/*
 * Checks the key table, the generator behind it and the seed that starts it. The table is compared
 * with fixed bytes, then RecordKey with a generator stepped draw by draw, then Skip with the same
 * stepping, so the quick ways to reach a record are held to the slow one. The rest covers the seed
 * as text: which texts ParseKeySeed takes, and how the environment variable reaches BuildKeyTable
 * when it is called without a seed.
 */
#include "register/key_table.h"

#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "register/student_rec.h"
#include "support/environment.h"

namespace ortan {
namespace {

// Expected bytes computed independently: state = state * 134775813 + 1 mod 2^32, byte =
// state >> 24, one sequence of 480 * 255 draws, record by record.
TEST(KeyTable, HoldsTheDrawsOfTheFixedSequenceRecordByRecord) {
  const KeyTable table = BuildKeyTable(0);
  ASSERT_EQ(table.size(), 480u);
  const KeyString& first = table[0];
  // From state 0 the first draw gives state 1, whose top byte is 0. The second gives 134775814,
  // whose top byte is 8. KeyChar counts characters from 1.
  EXPECT_EQ(KeyChar(first, 1), 0);
  EXPECT_EQ(KeyChar(first, 2), 8);
  EXPECT_EQ(KeyChar(first, 3), 220);
  EXPECT_EQ(KeyChar(first, 4), 51);
  EXPECT_EQ(KeyChar(first, 8), 41);
  EXPECT_EQ(KeyChar(first, 30), 71);
  EXPECT_EQ(KeyChar(first, 255), 179);
  // Record 1 goes on where record 0 ended: its first character is draw 256 of the sequence, not a
  // fresh start.
  EXPECT_EQ(KeyChar(table[1], 1), 116);
  EXPECT_EQ(KeyChar(table[479], 1), 215);
  EXPECT_EQ(KeyChar(table[479], 30), 167);
  // The last draw of the table, number 480 * 255 = 122400.
  EXPECT_EQ(KeyChar(table[479], 255), 194);
}

TEST(KeyTable, StartsFromTheGivenState) {
  const KeyString first = BuildKeyTable(12345)[0];
  // 12345 * 134775813 + 1 leaves 1655067934 mod 2^32, and its top byte is 98.
  EXPECT_EQ(KeyChar(first, 1), 98);
  EXPECT_EQ(KeyChar(first, 2), 74);
  EXPECT_EQ(KeyChar(first, 3), 20);
  EXPECT_EQ(KeyChar(first, 4), 141);
}

// The window and the service draw only the record they read: it must be the one sequence's, the
// generator stepped past every draw of the records before it, for every record and any seed.
TEST(KeyTable, OneRecordsKeyIsTheSteppedSequencesForEveryRecord) {
  // A new seed on each run widens what is tried; the failure message prints it, so that a failing
  // run can be repeated.
  const std::uint32_t drawn = std::random_device{}();
  for (const std::uint32_t seed : {0u, 1u, 4294967295u, drawn}) {
    // Made once per seed and not per record: its state must carry over from one record to the
    // next.
    KeyGenerator stepped{seed};
    for (int r = 0; r < kRecordCount; ++r) {
      KeyString key;
      for (auto& character : key) character = stepped.NextByte();
      ASSERT_EQ(RecordKey(seed, r), key) << "seed " << seed << ", r " << r;
    }
  }
  EXPECT_EQ(RecordKey(12345, 238), BuildKeyTable(12345)[238]);
  // Records run from 0 to 479; the numbers just outside are refused and not wrapped round.
  EXPECT_THROW(RecordKey(0, -1), std::out_of_range);
  EXPECT_THROW(RecordKey(0, 480), std::out_of_range);
}

// Skipping beyond 32 bits of draws: the generator runs through all 2^32 states before it repeats.
TEST(KeyGenerator, SkipsAsManyDrawsAsItsCountSays) {
  const std::uint64_t period = std::uint64_t{1} << 32;
  for (const std::uint64_t draws : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{2},
                                    std::uint64_t{3}, std::uint64_t{1000}, period, period + 5}) {
    KeyGenerator stepped{2718281828u};
    // Since the states repeat after 2^32 draws, only the remainder needs stepping: a full period
    // takes no steps and period + 5 takes five. Skip still gets the whole count.
    for (std::uint64_t left = draws % period; left != 0; --left) stepped.NextByte();
    KeyGenerator skipped{2718281828u};
    skipped.Skip(draws);
    EXPECT_EQ(skipped.state, stepped.state) << draws << " draws";
  }
}

// A text and the seed it stands for, or nullopt when it must be refused.
struct SeedCase {
  std::string text;
  std::optional<std::uint32_t> seed;
};

class KeySeedParsing : public testing::TestWithParam<SeedCase> {};

TEST_P(KeySeedParsing, AcceptsOnlyPlainDecimalsOfThirtyTwoBits) {
  EXPECT_EQ(ParseKeySeed(GetParam().text), GetParam().seed) << '"' << GetParam().text << '"';
}

// 4294967295 is the largest value of 32 bits, so one more is refused and not cut down to 0.
// Leading zeros are fine and do not mean octal, while signs, spaces and a hexadecimal prefix are
// not taken.
INSTANTIATE_TEST_SUITE_P(Texts, KeySeedParsing,
                         testing::Values(SeedCase{"0", 0u}, SeedCase{"12345", 12345u},
                                         SeedCase{"007", 7u}, SeedCase{"4294967295", 4294967295u},
                                         SeedCase{"4294967296", std::nullopt},
                                         SeedCase{"", std::nullopt}, SeedCase{"-1", std::nullopt},
                                         SeedCase{"+1", std::nullopt}, SeedCase{" 1", std::nullopt},
                                         SeedCase{"1 ", std::nullopt},
                                         SeedCase{"0x10", std::nullopt},
                                         SeedCase{"seed", std::nullopt}));

// Sets or clears ORTAN_KEY_SEED for one test and puts back what was there.
class KeySeedEnvironment : public testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string, because the pointer from getenv may not outlive a change to the
    // variable. An unset variable leaves saved_ without a value, which differs from one set to
    // empty text.
    if (const char* old = ::getenv(kKeySeedVariable)) saved_ = old;
  }
  void TearDown() override {
    if (saved_) {
      SetEnvironment(kKeySeedVariable, saved_->c_str());
    } else {
      UnsetEnvironment(kKeySeedVariable);
    }
  }

 private:
  std::optional<std::string> saved_;
};

TEST_F(KeySeedEnvironment, UnsetMeansTheFixedStartState) {
  UnsetEnvironment(kKeySeedVariable);
  EXPECT_EQ(KeySeedFromEnvironment(), 0u);
  // Without an argument the table takes its seed from the environment at the call.
  EXPECT_EQ(BuildKeyTable(), BuildKeyTable(0));
}

TEST_F(KeySeedEnvironment, ASeedChangesTheWholeTable) {
  SetEnvironment(kKeySeedVariable, "12345");
  EXPECT_EQ(KeySeedFromEnvironment(), 12345u);
  EXPECT_EQ(BuildKeyTable(), BuildKeyTable(12345));
}

TEST_F(KeySeedEnvironment, AnInvalidSeedIsRefusedWithItsName) {
  SetEnvironment(kKeySeedVariable, "twelve");
  try {
    BuildKeyTable();
    FAIL() << "an invalid seed was accepted";
  } catch (const std::invalid_argument& error) {
    // The message must give both the variable and the refused text, so that whoever set it can
    // find the mistake.
    EXPECT_NE(std::string(error.what()).find("ORTAN_KEY_SEED"), std::string::npos);
    EXPECT_NE(std::string(error.what()).find("twelve"), std::string::npos);
  }
}

}  // namespace
}  // namespace ortan
