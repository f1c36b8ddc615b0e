/*
 * Pins the generated key table to known bytes and checks the ways of reaching it against each
 * other: the whole table, one record's row, and the start state taken from text or from the
 * environment. The environment tests change a variable of the whole process, so their fixture
 * saves it before each test and restores it afterwards.
 */
#include "register/key_table.h"

#include <optional>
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
  // KeyChar counts positions from 1 to 255. From state 0 the first draw leaves state 1, whose top
  // byte is 0; the second leaves 134775814, whose top byte is 8. Position 1 of row 1 is draw 256,
  // because the sequence runs on from row to row.
  const KeyTable table = BuildKeyTable(0);
  ASSERT_EQ(table.size(), 480u);
  const KeyString& first = table[0];
  EXPECT_EQ(KeyChar(first, 1), 0);
  EXPECT_EQ(KeyChar(first, 2), 8);
  EXPECT_EQ(KeyChar(first, 3), 220);
  EXPECT_EQ(KeyChar(first, 4), 51);
  EXPECT_EQ(KeyChar(first, 8), 41);
  EXPECT_EQ(KeyChar(first, 30), 71);
  EXPECT_EQ(KeyChar(first, 255), 179);
  EXPECT_EQ(KeyChar(table[1], 1), 116);
  EXPECT_EQ(KeyChar(table[479], 1), 215);
  EXPECT_EQ(KeyChar(table[479], 30), 167);
  EXPECT_EQ(KeyChar(table[479], 255), 194);
}

TEST(KeyTable, StartsFromTheGivenState) {
  // Copies the row, since the table is a temporary that is gone after this statement. The first
  // draw from 12345 leaves state 1655067934, and shifted right by 24 bits that is 98.
  const KeyString first = BuildKeyTable(12345)[0];
  EXPECT_EQ(KeyChar(first, 1), 98);
  EXPECT_EQ(KeyChar(first, 2), 74);
  EXPECT_EQ(KeyChar(first, 3), 20);
  EXPECT_EQ(KeyChar(first, 4), 141);
}

// The window draws only the record it reads; it must be the table's row, at either end too.
TEST(KeyTable, OneRecordsKeyIsItsRowOfTheTable) {
  // The seeds include both ends of the 32-bit range, and the rows both ends of the table.
  for (const std::uint32_t seed : {0u, 12345u, 4294967295u}) {
    const KeyTable table = BuildKeyTable(seed);
    for (const int r : {0, 1, 2, 238, 478, 479}) {
      EXPECT_EQ(RecordKey(seed, r), table[static_cast<std::size_t>(r)]) << seed << " " << r;
    }
  }
  // The valid records are 0 to 479; the nearest index on either side must throw.
  EXPECT_THROW(RecordKey(0, -1), std::out_of_range);
  EXPECT_THROW(RecordKey(0, 480), std::out_of_range);
}

struct SeedCase {
  std::string text;
  std::optional<std::uint32_t> seed;
};

class KeySeedParsing : public testing::TestWithParam<SeedCase> {};

TEST_P(KeySeedParsing, AcceptsOnlyPlainDecimalsOfThirtyTwoBits) {
  EXPECT_EQ(ParseKeySeed(GetParam().text), GetParam().seed) << '"' << GetParam().text << '"';
}

// Leading zeros are accepted, so 007 is 7. 4294967295 is the largest 32-bit value and one more is
// refused, not wrapped to 0. Empty text, signs, blanks and hexadecimal give no seed.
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
    // Copied into a string, because the pointer from getenv may not survive a later change of the
    // environment.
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
  // Empty when the variable was not set, which TearDown must tell apart from a variable set to
  // some text.
  std::optional<std::string> saved_;
};

TEST_F(KeySeedEnvironment, UnsetMeansTheFixedStartState) {
  UnsetEnvironment(kKeySeedVariable);
  EXPECT_EQ(KeySeedFromEnvironment(), 0u);
  // Without an argument BuildKeyTable takes its start state from the environment.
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
    // The bad text must surface as invalid_argument naming both the variable and its value;
    // returning a table reaches FAIL.
    BuildKeyTable();
    FAIL() << "an invalid seed was accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("ORTAN_KEY_SEED"), std::string::npos);
    EXPECT_NE(std::string(error.what()).find("twelve"), std::string::npos);
  }
}

}  // namespace
}  // namespace ortan
