#pragma once

#include <string>
#include <string_view>

namespace ortan {

// 32 bytes from the system's secure random source, as base64url without padding (43 chars).
std::string RandomToken();

// Whether two tokens are equal, in time that does not tell how much of them matched.
bool SameToken(std::string_view a, std::string_view b);

}  // namespace ortan
