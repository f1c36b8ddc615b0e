#pragma once

#include <filesystem>
#include <string_view>

#include "access/access_code.h"

namespace ortan {

class PrivateState;

// Puts the keyed hash of `code` in the place of the Argon2id hash `verified` that it was just
// found to match at `place`, rewriting the codes file in one step (a link in its place is
// replaced, never followed). The file is read again under the CodesChangeLock, so codes written
// meanwhile stay; nothing is done while another holds the lock or when the place's line is no
// longer `verified`. Returns whether the line was rewritten. Throws IoError, CodesUnavailable.
bool RehashAccessCode(const std::filesystem::path& codesFile, const PrivateState& state,
                      const AccessCodeKey& key, PlaceId place, std::string_view verified,
                      std::string_view code);

}  // namespace ortan
