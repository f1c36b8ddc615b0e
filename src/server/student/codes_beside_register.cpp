/*
 * Decides whether a typed access code fits a place, using the hashes in the codes file. Matches
 * sends Argon2id hashes through SlowMatches, whose two semaphores bound the expensive work, and
 * compares other hashes directly. Both paths share key_.
 */
#include "server/student/codes_beside_register.h"

#include <utility>

#include "access/access_code_file.h"
#include "access/code_rehash.h"
#include "access/private_state.h"
#include "platform/io_error.h"
#include "server/guards/semaphore_turn.h"

namespace ortan {

VerificationsBusy::VerificationsBusy()
    : std::runtime_error("too many access codes are being verified") {}

CodesBesideRegister::CodesBesideRegister(const RegisterPlace& place,
                                         std::shared_ptr<const PrivateState> state)
    : codesFile_(CodesFileFor(place.file)),
      state_(std::move(state)),
      key_(AccessCodeKeyOf(*state_)) {
  // Of a place no code can reach (group 0): it matches nothing.
  decoyHash_ = HashAccessCode(key_, PlaceId{0, 0}, NewAccessCode());
}

bool CodesBesideRegister::Matches(const Identification& place, std::string_view code) {
  // Holding this pointer keeps the map alive while `found` points into it.
  const std::shared_ptr<const AccessCodes> codes = codes_.Current(codesFile_);
  const PlaceId where{place.group, place.number};
  const auto found = codes->find(where);
  if (found != codes->end() && FormOf(found->second) == CodeHashForm::Argon2id) {
    if (!SlowMatches(where, found->second, code)) return false;
    try {
      RehashAccessCode(codesFile_, *state_, key_, where, found->second, code);
    } catch (const std::exception&) {
      // The code was right; it stays as it was kept and is rehashed at its next check-in.
    }
    return true;
  }
  const bool kept = found != codes->end();
  // The comparison must stand before `&& kept`: the other way round, a place without a code would
  // skip the hashing and answer sooner.
  return AccessCodeMatches(key_, where, kept ? found->second : decoyHash_, code) && kept;
}

bool CodesBesideRegister::SlowMatches(PlaceId place, const std::string& hash,
                                      std::string_view code) {
  // With 8 slots admitted and 2 verifying, up to 6 callers block below, and a ninth throws here
  // instead of holding its thread.
  if (!admitted_.try_acquire()) throw VerificationsBusy();
  const SemaphoreTurn admitted(admitted_);
  verifying_.acquire();
  const SemaphoreTurn verifying(verifying_);
  return AccessCodeMatches(key_, place, hash, code);
}

}  // namespace ortan
