/*
 * Replaces one place's stored hash with a keyed one, giving up at once if the lock is held instead
 * of waiting for it.
 */
#include "access/code_rehash.h"

#include <optional>

#include "access/access_code_file.h"
#include "access/codes_change_lock.h"

namespace ortan {

bool RehashAccessCode(const std::filesystem::path& codesFile, const PrivateState& state,
                      const AccessCodeKey& key, PlaceId place, std::string_view verified,
                      std::string_view code) {
  const std::optional<CodesChangeLock> lock = CodesChangeLock::TryTake(state);
  if (!lock) return false;  // the next right code tries again
  AccessCodes codes = ReadAccessCodes(codesFile);
  const auto found = codes.find(place);
  // `verified` was matched before the lock was taken; a code renewed or removed since then must
  // not be overwritten with the old one.
  if (found == codes.end() || found->second != verified) return false;
  found->second = HashAccessCode(key, place, code);
  WriteAccessCodes(codesFile, codes);
  return true;
}

}  // namespace ortan
