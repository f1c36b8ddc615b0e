#pragma once

#include <string>
#include <string_view>

namespace ortan {

// A student's access code: 12 characters drawn from letters and digits that cannot be taken for
// one another (no 0/O, no 1/I/L), shown in groups of four, "ABCD-EFGH-JKMN" (about 59 bits).
inline constexpr std::string_view kAccessCodeAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
inline constexpr int kAccessCodeLength = 12;

// A new code from the system's random source, in groups.
std::string NewAccessCode();

// The code as typed, upper-cased (ASCII) and without spaces and dashes: "abcd efgh-jkmn" is
// "ABCDEFGHJKMN". Codes are hashed and compared in this form.
std::string NormalisedAccessCode(std::string_view typed);

// The hash kept for a code, and whether a typed code is the one behind a kept hash.
std::string HashAccessCode(std::string_view code);
bool AccessCodeMatches(std::string_view storedHash, std::string_view typed);

}  // namespace ortan
