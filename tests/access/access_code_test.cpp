/*
 * Tests the life of an access code: it is drawn, normalised as typed, hashed and matched again.
 * HashAccessCode binds a code to a key and a place, and AccessCodeMatches takes the same key and
 * place beside the stored text and what was typed. Two forms of stored hash are matched, the keyed
 * one and Argon2id, and FormOf tells them apart by their text. The tests share no state: each
 * makes its key from a fill byte and its hashes anew.
 */
#include "access/access_code.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "access/secret_hash.h"

namespace ortan {
namespace {

TEST(AccessCode, IsTwelveCharactersInGroupsOfFourWithoutLookAlikes) {
  for (const char lookAlike : std::string("0O1IL")) {
    EXPECT_EQ(kAccessCodeAlphabet.find(lookAlike), std::string_view::npos) << lookAlike;
  }
  std::set<std::string> codes;
  std::set<char> seen;
  // A thousand codes hold 12,000 drawn characters, so a character of the alphabet that can be
  // drawn at all is practically sure to turn up in seen.
  for (int i = 0; i < 1000; ++i) {
    const std::string code = NewAccessCode();
    // Twelve characters and two dashes make 14. The size is asserted, not just expected, because
    // the next lines index positions 4 and 9.
    ASSERT_EQ(code.size(), 14u) << code;
    EXPECT_EQ(code[4], '-') << code;
    EXPECT_EQ(code[9], '-') << code;
    const std::string plain = NormalisedAccessCode(code);
    ASSERT_EQ(plain.size(), 12u) << code;
    for (const char c : plain) {
      EXPECT_NE(kAccessCodeAlphabet.find(c), std::string_view::npos) << code;
      seen.insert(c);
    }
    codes.insert(code);
  }
  EXPECT_EQ(codes.size(), 1000u);                      // no code twice
  EXPECT_EQ(seen.size(), kAccessCodeAlphabet.size());  // every character drawn
}

TEST(AccessCode, IsNormalisedAsAStudentMayTypeIt) {
  const struct {
    const char* typed;
    const char* normalised;
  } cases[] = {
      {"ABCD-EFGH-JKMN", "ABCDEFGHJKMN"},
      {"abcd efgh jkmn", "ABCDEFGHJKMN"},
      {"AbCd-eFgH jkmn", "ABCDEFGHJKMN"},
      {" ABCDEFGHJKMN ", "ABCDEFGHJKMN"},
      {"ab--cd", "ABCD"},
      {"", ""},
      {"абв-z", "абвZ"},  // only ASCII letters change
      {"ab_cd.", "AB_CD."},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalisedAccessCode(c.typed), c.normalised) << c.typed;
}

AccessCodeKey KeyOf(unsigned char fill) {
  AccessCodeKey key;
  key.bytes.fill(fill);
  return key;
}

TEST(AccessCode, MatchesItsHashInAnyTypedForm) {
  const AccessCodeKey key = KeyOf(1);
  // Hashed with its dashes but matched below without them and in lower case, so both sides must
  // come down to the same normalised text.
  const std::string hash = HashAccessCode(key, {1, 1}, "ABCD-EFGH-JKMN");
  for (const char* typed : {"abcd efgh jkmn", "ABCDEFGHJKMN"}) {
    EXPECT_TRUE(AccessCodeMatches(key, {1, 1}, hash, typed)) << typed;
  }
  EXPECT_FALSE(AccessCodeMatches(key, {1, 1}, hash, "ABCD-EFGH-JKMP"));
}

// The kept form tells itself apart from an Argon2id hash, and each hash has a salt of its own.
TEST(AccessCode, KeyedHashesDescribeThemselves) {
  const AccessCodeKey key = KeyOf(1);
  const std::string first = HashAccessCode(key, {3, 7}, "ABCD-EFGH-JKMN");
  const std::string second = HashAccessCode(key, {3, 7}, "ABCD-EFGH-JKMN");
  EXPECT_TRUE(first.starts_with("$blake2b-keyed$v=1$")) << first;
  // The key, place and code are equal, so only the salt can make the two texts differ. Hashes
  // therefore cannot be compared as strings; a code has to go through AccessCodeMatches.
  EXPECT_NE(first, second);
  EXPECT_EQ(FormOf(first), CodeHashForm::Keyed);
  EXPECT_EQ(FormOf(HashSecret("ABCDEFGHJKMN")), CodeHashForm::Argon2id);
  EXPECT_EQ(FormOf("$argon2i$v=19$m=4096,t=3,p=1$c2FsdA$aGFzaA"), CodeHashForm::Unknown);
  EXPECT_EQ(FormOf(""), CodeHashForm::Unknown);
  EXPECT_EQ(first.find_first_of(" \t\r\n"), std::string::npos) << "one field of a line";
}

// What a kept hash matches: its own code at its own place under its own key, nothing else.
TEST(AccessCode, AKeyedHashMatchesOnlyItsCodePlaceAndKey) {
  const AccessCodeKey key = KeyOf(1);
  const std::string hash = HashAccessCode(key, {2, 5}, "ABCD-EFGH-JKMN");
  std::string flipped = hash;
  // An 'A' becomes 'B' and anything else becomes 'A', so the text differs from the hash whatever
  // was drawn, while its length stays the same.
  flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == 'A' ? 'B' : 'A';
  // The keyed rows change one thing at a time from the first, matching row. For "no salt" the tail
  // is cut from the last '$' on, that sign included, so the text reads "$blake2b-keyed$v=1$$" and
  // then the last field, with nothing where the salt was. HashSecret is given neither key nor
  // place, so the Argon2id rows depend on the code alone, which must be hashed in its normalised
  // form.
  const struct {
    const char* what;
    AccessCodeKey key;
    PlaceId place;
    std::string stored;
    const char* typed;
    bool matches;
  } cases[] = {
      {"its code", key, {2, 5}, hash, "ABCD-EFGH-JKMN", true},
      {"a wrong code", key, {2, 5}, hash, "ABCD-EFGH-JKMP", false},
      {"an empty code", key, {2, 5}, hash, "", false},
      {"the line moved to another place", key, {5, 2}, hash, "ABCD-EFGH-JKMN", false},
      {"the line moved to another group", key, {3, 5}, hash, "ABCD-EFGH-JKMN", false},
      {"another key", KeyOf(2), {2, 5}, hash, "ABCD-EFGH-JKMN", false},
      {"a changed hash", key, {2, 5}, flipped, "ABCD-EFGH-JKMN", false},
      {"a cut hash", key, {2, 5}, hash.substr(0, hash.size() - 4), "ABCD-EFGH-JKMN", false},
      {"the hash with more after it", key, {2, 5}, hash + "AA", "ABCD-EFGH-JKMN", false},
      {"no salt",
       key,
       {2, 5},
       "$blake2b-keyed$v=1$" + hash.substr(hash.rfind('$')),
       "ABCD-EFGH-JKMN",
       false},
      {"an Argon2id hash of it", key, {2, 5}, HashSecret("ABCDEFGHJKMN"), "abcd-efgh-jkmn", true},
      {"an Argon2id hash of another",
       key,
       {2, 5},
       HashSecret("ABCDEFGHJKMP"),
       "ABCD-EFGH-JKMN",
       false},
      {"no hash", key, {2, 5}, "", "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AccessCodeMatches(c.key, c.place, c.stored, c.typed), c.matches) << c.what;
  }
}

}  // namespace
}  // namespace ortan
