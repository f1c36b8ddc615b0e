#include "access/secret_hash.h"

#include <sodium.h>

#include <stdexcept>

#include "access/sodium_ready.h"

namespace ortan {

std::string HashSecret(std::string_view secret) {
  RequireSodium();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, secret.data(), secret.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_MEMLIMIT_INTERACTIVE,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("not enough memory to hash a secret");
  }
  return hash;
}

bool SecretMatches(std::string_view storedHash, std::string_view secret) {
  RequireSodium();
  // The hash is read as a C string: one that would not fit, or holds a NUL, is no hash of ours.
  if (storedHash.size() >= crypto_pwhash_STRBYTES ||
      storedHash.find('\0') != std::string_view::npos) {
    return false;
  }
  const std::string terminated(storedHash);
  return crypto_pwhash_str_verify(terminated.c_str(), secret.data(), secret.size()) == 0;
}

}  // namespace ortan
