/*
 * Makes random tokens and compares them.
 */
#include "server/guards/random_token.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace ortan {

std::string RandomToken() {
  std::array<unsigned char, 32> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    throw std::runtime_error("the system's random source failed");
  }
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string token;
  unsigned int buffer = 0;
  int bits = 0;
  for (const unsigned char byte : bytes) {
    buffer = (buffer << 8) | byte;
    bits += 8;
    // 32 bytes are 256 bits: 42 characters take 252, and the last 4 bits, moved up by two, make
    // the 43rd below.
    while (bits >= 6) {
      bits -= 6;
      token += kAlphabet[(buffer >> bits) & 63u];
    }
  }
  if (bits > 0) token += kAlphabet[(buffer << (6 - bits)) & 63u];
  return token;
}

bool SameToken(std::string_view a, std::string_view b) {
  // The sizes must match first, as the comparison reads a.size() bytes from both; two empty tokens
  // do not count as equal.
  return a.size() == b.size() && !a.empty() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace ortan
