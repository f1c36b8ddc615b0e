/*
 * Tests how access codes are given out to the named places of a register. IssueCodes reads the
 * register and the codes already kept, draws codes for the selected places and writes the hashes
 * to the codes file, while the plain codes are found only in what it returns. DrawCodes does the
 * drawing on codes handed to it and leaves the disk alone. The fixture builds a small register in
 * a scratch folder and takes the key from the same private state as IssueCodes, so that the tests
 * can verify the hashes.
 */
#include "access/code_issue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "access/access_code.h"
#include "access/access_code_file.h"
#include "access/private_state.h"
#include "register/key_table.h"
#include "support/scratch_dir.h"
#include "support/test_register.h"

namespace ortan {
namespace {

constexpr std::uint32_t kSeed = 7;

// Selects one group, where places that already have a code are passed over; Renew below selects a
// single place and replaces the code it has.
CodeSelection Group(int group) {
  return {.group = group, .renew = std::nullopt};
}
CodeSelection Renew(int group, int number) {
  return {.group = std::nullopt, .renew = PlaceId{group, number}};
}

// A register with three named places in two groups; place 1 2 has a check but no name.
class CodeIssuing : public ::testing::Test {
 protected:
  // Place 1 2 is written with an empty name on purpose: a record that exists and holds data must
  // still get no code.
  void SetUp() override {
    testing::CreateRegister(registerFile, keys);
    testing::PutStudent(registerFile, keys, 1, 1, "Абрамов А.А.", 1, {});
    testing::PutStudent(registerFile, keys, 1, 2, "", 1, {1, 1});
    testing::PutStudent(registerFile, keys, 1, 3, "Борисова Б.Б.", 1, {});
    testing::PutStudent(registerFile, keys, 2, 5, "Петров П.П.", 1, {});
  }

  // Keeps the order in which the codes were issued, so comparisons with it also check that places
  // come by group and then by number.
  static std::vector<PlaceId> Places(const std::vector<IssuedCode>& issued) {
    std::vector<PlaceId> places;
    for (const IssuedCode& code : issued) places.push_back({code.group, code.number});
    return places;
  }

  AccessCodes Codes() const { return ReadAccessCodes(CodesFileFor(registerFile)); }

  // Members are initialised in the order they are declared: registerFile and state need dir, and
  // key needs state. Moving one above what it uses would read an object not yet made.
  const KeyTable keys = BuildKeyTable(kSeed);
  ScratchDir dir;
  const std::filesystem::path registerFile = dir / "Spisok.dat";
  const PrivateState state{dir / "private"};
  const AccessCodeKey key = AccessCodeKeyOf(state);
};

TEST_F(CodeIssuing, EveryNamedPlaceGetsACodeWhoseHashIsKept) {
  const std::vector<IssuedCode> issued = IssueCodes(registerFile, kSeed, state);
  EXPECT_EQ(Places(issued), (std::vector<PlaceId>{{1, 1}, {1, 3}, {2, 5}}));
  ASSERT_EQ(issued.size(), 3u);
  EXPECT_EQ(issued[0].name, "Абрамов А.А.");
  EXPECT_EQ(issued[2].name, "Петров П.П.");
  const AccessCodes codes = Codes();
  ASSERT_EQ(codes.size(), 3u);
  for (const IssuedCode& code : issued) {
    // IssueCodes was given the state and not the key, so a match shows that it used the key kept
    // in that state. The place is part of the hash and must be the one the code was issued for.
    EXPECT_TRUE(AccessCodeMatches(key, {code.group, code.number},
                                  codes.at({code.group, code.number}), code.code))
        << code.code;
  }
  EXPECT_NE(issued[0].code, issued[1].code);
  // The file must not hold the plain code, so a lost code can't be looked up there, only renewed.
  EXPECT_EQ(ReadBytes(CodesFileFor(registerFile)).find(issued[0].code), std::string::npos);

  // A second run finds every named place served and leaves the file alone.
  const std::string before = ReadBytes(CodesFileFor(registerFile));
  EXPECT_TRUE(IssueCodes(registerFile, kSeed, state).empty());
  EXPECT_EQ(ReadBytes(CodesFileFor(registerFile)), before);
}

TEST_F(CodeIssuing, AGroupIsServedAloneAndTheOthersLater) {
  EXPECT_EQ(Places(IssueCodes(registerFile, kSeed, state, Group(2))),
            (std::vector<PlaceId>{{2, 5}}));
  const AccessCodes afterGroup2 = Codes();
  // With no selection all groups are served, but 2 5 already has a code, which leaves 1 1 and 1 3.
  EXPECT_EQ(Places(IssueCodes(registerFile, kSeed, state)), (std::vector<PlaceId>{{1, 1}, {1, 3}}));
  EXPECT_EQ(Codes().at({2, 5}), afterGroup2.at({2, 5}));
}

TEST_F(CodeIssuing, ARenewedPlaceGetsANewCodeAndTheOthersKeepTheirs) {
  // Hashes of codes issued before; no hashing needed to keep them.
  const AccessCodes before = {
      {{1, 1}, "$argon2id$one"}, {{1, 3}, "$argon2id$three"}, {{2, 5}, "$argon2id$five"}};
  WriteAccessCodes(CodesFileFor(registerFile), before);
  const std::vector<IssuedCode> renewed = IssueCodes(registerFile, kSeed, state, Renew(1, 3));
  // Asserted because renewed[0] is read next.
  ASSERT_EQ(Places(renewed), (std::vector<PlaceId>{{1, 3}}));
  EXPECT_EQ(renewed[0].name, "Борисова Б.Б.");
  const AccessCodes after = Codes();
  EXPECT_EQ(after.size(), 3u);
  EXPECT_EQ(after.at({1, 1}), before.at({1, 1}));
  EXPECT_EQ(after.at({2, 5}), before.at({2, 5}));
  EXPECT_TRUE(AccessCodeMatches(key, {1, 3}, after.at({1, 3}), renewed[0].code));
}

// Place 1 2 has a record without a name and group 3 has no students. With nothing to issue, the
// codes file is not even created.
TEST_F(CodeIssuing, APlaceWithoutANameGetsNoCode) {
  EXPECT_TRUE(IssueCodes(registerFile, kSeed, state, Renew(1, 2)).empty());
  EXPECT_TRUE(IssueCodes(registerFile, kSeed, state, Group(3)).empty());
  EXPECT_FALSE(std::filesystem::exists(CodesFileFor(registerFile)));
}

TEST_F(CodeIssuing, DrawingWritesNothingAndAddsToTheKeptCodes) {
  // The kept codes are 1 1 and 7 7, and group 2 adds 2 5, which makes three. Place 7 7 has no
  // student in this register, yet its hash is carried over and not dropped.
  const DrawnCodes drawn = DrawCodes(registerFile, kSeed, key, Group(2),
                                     {{{1, 1}, "$argon2id$one"}, {{7, 7}, "$argon2id$seven"}});
  EXPECT_EQ(Places(drawn.issued), (std::vector<PlaceId>{{2, 5}}));
  EXPECT_EQ(drawn.codes.size(), 3u);
  EXPECT_EQ(drawn.codes.at({7, 7}), "$argon2id$seven");
  EXPECT_FALSE(std::filesystem::exists(CodesFileFor(registerFile)));
}

TEST_F(CodeIssuing, AShortRegisterIsReadAsFarAsItGoes) {
  // Cutting after three records loses 2 5. Of the rest, 1 2 has no name and 1 3 already has a
  // code, so only 1 1 is drawn.
  std::filesystem::resize_file(registerFile, 3 * kRecordSize);  // places 1 1 .. 1 3
  EXPECT_EQ(Places(DrawCodes(registerFile, kSeed, key, {}, {{{1, 3}, "$argon2id$three"}}).issued),
            (std::vector<PlaceId>{{1, 1}}));
}

}  // namespace
}  // namespace ortan
