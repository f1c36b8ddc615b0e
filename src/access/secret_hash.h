#pragma once

#include <string>
#include <string_view>

namespace ortan {

// Secrets (access codes, the instructor's password) are kept only as Argon2id hashes in the
// standard "$argon2id$v=19$m=...,t=...,p=...$salt$hash" form, each with a salt of its own.

// Hashes `secret` at libsodium's interactive cost (about 0.1 s and 64 MiB). Throws
// std::runtime_error when it cannot (too little memory).
std::string HashSecret(std::string_view secret);

// Whether `secret` is the one `storedHash` was made from; false for anything that is not such a
// hash (an empty or damaged line).
bool SecretMatches(std::string_view storedHash, std::string_view secret);

}  // namespace ortan
