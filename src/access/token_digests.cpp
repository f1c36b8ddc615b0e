/*
 * Turns tokens into fixed-length text with libsodium: a plain SHA-256 digest in hexadecimal, or a
 * keyed BLAKE2b hash in base64url. Both hashing functions call RequireSodium before their first
 * libsodium call, while the digest test looks only at length and characters.
 */
#include "access/token_digests.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "access/sodium_ready.h"

namespace ortan {

std::string KeptTokenDigest(std::string_view token) {
  RequireSodium();
  std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
  crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(token.data()),
                     token.size());
  // Two digits a byte plus the terminating zero that sodium_bin2hex writes: 32 bytes need 65
  // characters, of which 64 are returned.
  std::array<char, crypto_hash_sha256_BYTES * 2 + 1> hex{};
  sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
  return std::string(hex.data(), hash.size() * 2);
}

bool IsKeptTokenDigest(std::string_view text) {
  return text.size() == crypto_hash_sha256_BYTES * 2 && std::ranges::all_of(text, [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string DerivedToken(std::string_view key, std::string_view token) {
  if (key.size() < crypto_generichash_KEYBYTES_MIN ||
      key.size() > crypto_generichash_KEYBYTES_MAX) {
    throw std::invalid_argument("a derived token's key has 16 to 64 bytes");
  }
  RequireSodium();
  std::array<unsigned char, 32> hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()),
                     token.size(), reinterpret_cast<const unsigned char*>(key.data()), key.size());
  constexpr int kVariant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
  // The encoded length counts the terminating zero, 43 + 1 for 32 bytes, so the text can be read
  // as a C string.
  std::array<char, sodium_base64_ENCODED_LEN(32, kVariant)> text{};
  sodium_bin2base64(text.data(), text.size(), hash.data(), hash.size(), kVariant);
  return std::string(text.data());
}

}  // namespace ortan
