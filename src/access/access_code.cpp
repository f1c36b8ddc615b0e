/*
 * Draws access codes from libsodium's random source and reduces typed ones to one canonical form.
 * Hashing and matching both go through that form, so a code hashed with its dashes still matches
 * when it is typed without them or in lower case.
 */
#include "access/access_code.h"

#include <sodium.h>

#include <cstdint>

#include "access/secret_hash.h"
#include "access/sodium_ready.h"

namespace ortan {

namespace {

constexpr int kGroupLength = 4;

}  // namespace

std::string NewAccessCode() {
  RequireSodium();
  std::string code;
  for (int i = 0; i < kAccessCodeLength; ++i) {
    // The dash goes in before characters 4 and 8 (counted from 0), so twelve characters give 14
    // with no dash at either end.
    if (i > 0 && i % kGroupLength == 0) code += '-';
    // randombytes_uniform draws without the bias of a plain modulo.
    code += kAccessCodeAlphabet[randombytes_uniform(
        static_cast<std::uint32_t>(kAccessCodeAlphabet.size()))];
  }
  return code;
}

std::string NormalisedAccessCode(std::string_view typed) {
  std::string code;
  for (const char c : typed) {
    if (c == ' ' || c == '-') continue;
    code += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return code;
}

std::string HashAccessCode(std::string_view code) {
  return HashSecret(NormalisedAccessCode(code));
}

bool AccessCodeMatches(std::string_view storedHash, std::string_view typed) {
  return SecretMatches(storedHash, NormalisedAccessCode(typed));
}

}  // namespace ortan
