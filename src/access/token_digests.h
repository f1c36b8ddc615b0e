#pragma once

#include <string>
#include <string_view>

namespace ortan {

// What is kept of a random token (32 random bytes: no guessing reaches it, so a fast hash is
// enough): its SHA-256, in 64 hexadecimal digits. The token itself is never kept.
std::string KeptTokenDigest(std::string_view token);
// Whether `text` is such a digest (in small letters).
bool IsKeptTokenDigest(std::string_view text);

// A token derived from `token` with a BLAKE2b keyed with `key` (16 to 64 bytes), as base64url
// without padding (43 characters): nobody without the key can make it, and nobody can go back
// from it to `token`. Throws std::invalid_argument for a key of another length.
std::string DerivedToken(std::string_view key, std::string_view token);

}  // namespace ortan
