/*
 * Pins down the form and behaviour of secret hashes: an Argon2id string carrying its cost
 * settings, a fresh salt for each hash, and a match that answers false for malformed input instead
 * of failing. One shared hash, made before the suite's first test and deleted after its last,
 * serves the tests.
 */
#include "access/secret_hash.h"

#include <gtest/gtest.h>

#include <string>

namespace ortan {
namespace {

// Each hash takes about 0.1 s and 64 MiB: one is made for all the cases.
class SecretHash : public testing::Test {
 protected:
  static void SetUpTestSuite() { hash_ = new std::string(HashSecret("correct horse")); }
  static void TearDownTestSuite() { delete hash_; }
  static const std::string& hash() { return *hash_; }

 private:
  static std::string* hash_;
};
std::string* SecretHash::hash_ = nullptr;

TEST_F(SecretHash, IsAStandardArgon2idStringAtInteractiveCost) {
  // The memory cost m is in KiB, so 65536 is 64 MiB; t=2 is the number of passes and p=1 the
  // parallelism.
  EXPECT_TRUE(hash().starts_with("$argon2id$v=19$m=65536,t=2,p=1$")) << hash();
  EXPECT_EQ(hash().find("correct"), std::string::npos);
}

TEST_F(SecretHash, MatchesItsSecretOnly) {
  EXPECT_TRUE(SecretMatches(hash(), "correct horse"));
  for (const char* other : {"", "correct hors", "Correct horse"}) {
    EXPECT_FALSE(SecretMatches(hash(), other)) << other;
  }
}

TEST_F(SecretHash, TheSameSecretGetsAnotherSalt) {
  const std::string again = HashSecret("correct horse");
  EXPECT_NE(again, hash());
  EXPECT_TRUE(SecretMatches(again, "correct horse"));
}

TEST_F(SecretHash, WhatIsNoHashMatchesNothing) {
  const std::string truncated = hash().substr(0, hash().size() - 5);
  // Code that treated the stored text as a C string would stop at the NUL and see a valid hash, so
  // the full length has to be respected.
  const std::string withNul = hash() + std::string(1, '\0') + "x";
  const std::string overlong = hash() + std::string(200, 'A');
  for (const std::string& stored :
       {std::string(), std::string("correct horse"), std::string("$argon2id$"),
        std::string("$argon2id$v=19$m=65536,t=2,p=1$$"), truncated, withNul, overlong}) {
    EXPECT_FALSE(SecretMatches(stored, "correct horse")) << stored;
  }
}

}  // namespace
}  // namespace ortan
