#pragma once

#include <array>
#include <string>
#include <string_view>

#include "access/place_id.h"

namespace ortan {

class PrivateState;

// A student's access code: 12 characters drawn from letters and digits that cannot be taken for
// one another (no 0/O, no 1/I/L), shown in groups of four, "ABCD-EFGH-JKMN" (about 59 bits).
inline constexpr std::string_view kAccessCodeAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
inline constexpr int kAccessCodeLength = 12;

// A new code from the system's random source, in groups.
std::string NewAccessCode();

// The code as typed, upper-cased (ASCII) and without spaces and dashes: "abcd efgh-jkmn" is
// "ABCDEFGHJKMN". Codes are hashed and compared in this form.
std::string NormalisedAccessCode(std::string_view typed);

// The key of the codes' hashes, kept in the service's private state.
struct AccessCodeKey {
  std::array<unsigned char, 32> bytes{};
};
inline constexpr std::string_view kAccessCodeKeyFile = "access-codes.key";
// Throws what PrivateState::Key throws.
AccessCodeKey AccessCodeKeyOf(const PrivateState& state);

// A code is random, so a fast hash keyed with the private key keeps it as well as a slow one
// would: without the key nobody can try codes against the file. The kept form is
// "$blake2b-keyed$v=1$SALT$MAC" (base64): BLAKE2b-256 keyed with the key over a salt of its own,
// the place and the code, so that a line moved to another place does not match there.
// Codes issued before are kept as Argon2id hashes ("$argon2id$...", secret_hash.h) and match too.
enum class CodeHashForm { Keyed, Argon2id, Unknown };
CodeHashForm FormOf(std::string_view storedHash);

// The keyed hash kept for `code` at `place`.
std::string HashAccessCode(const AccessCodeKey& key, PlaceId place, std::string_view code);

// Whether a typed code is the one behind a kept hash of either form, comparing in constant time;
// false for a hash of no known form.
bool AccessCodeMatches(const AccessCodeKey& key, PlaceId place, std::string_view storedHash,
                       std::string_view typed);

}  // namespace ortan
