/*
 * Follows an access code from drawing to matching. A thousand new codes are checked for shape and
 * alphabet, typed variants are reduced to one plain form, and a hash made from the hyphenated form
 * has to match the same code typed otherwise.
 */
#include "access/access_code.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ortan {
namespace {

TEST(AccessCode, IsTwelveCharactersInGroupsOfFourWithoutLookAlikes) {
  for (const char lookAlike : std::string("0O1IL")) {
    EXPECT_EQ(kAccessCodeAlphabet.find(lookAlike), std::string_view::npos) << lookAlike;
  }
  std::set<std::string> codes;
  std::set<char> seen;
  for (int i = 0; i < 1000; ++i) {
    const std::string code = NewAccessCode();
    // Twelve characters and two hyphens make 14, with the hyphens at indexes 4 and 9. The length
    // is asserted first because a shorter code would make those index reads invalid.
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
  // The 1000 codes give 12000 characters, so an alphabet character that never turns up points to a
  // faulty draw rather than to chance.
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

TEST(AccessCode, MatchesItsHashInAnyTypedForm) {
  const std::string hash = HashAccessCode("ABCD-EFGH-JKMN");
  for (const char* typed : {"abcd efgh jkmn", "ABCDEFGHJKMN"}) {
    EXPECT_TRUE(AccessCodeMatches(hash, typed)) << typed;
  }
  EXPECT_FALSE(AccessCodeMatches(hash, "ABCD-EFGH-JKMP"));
}

}  // namespace
}  // namespace ortan
