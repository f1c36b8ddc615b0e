/*
 * Checks a typed code against the hash stored for a place, reading the codes file first and then
 * taking one of a bounded number of slots for the slow verification.
 */
#include "server/codes_beside_register.h"

#include "access/access_code.h"
#include "access/access_code_file.h"
#include "register/register_file.h"
#include "server/semaphore_turn.h"

namespace ortan {

VerificationsBusy::VerificationsBusy()
    : std::runtime_error("too many access codes are being verified") {}

const std::string& CodesBesideRegister::DecoyHash() {
  std::call_once(decoyMade_, [this] { decoyHash_ = HashAccessCode(NewAccessCode()); });
  return decoyHash_;
}

bool CodesBesideRegister::Matches(const Identification& place, std::string_view code) {
  const AccessCodes codes = ReadAccessCodes(CodesFileFor(kRegisterFileName));
  const auto found = codes.find(PlaceId{place.group, place.number});
  const std::string& hash = found == codes.end() ? DecoyHash() : found->second;

  // Eight calls are admitted, two of them verifying; a ninth is turned away at once.
  if (!admitted_.try_acquire()) throw VerificationsBusy();
  const SemaphoreTurn admitted(admitted_);
  verifying_.acquire();
  const SemaphoreTurn verifying(verifying_);
  // The hash is verified first, or && would skip the slow part for a place without a code; a match
  // with the decoy still gives false.
  return AccessCodeMatches(hash, code) && found != codes.end();
}

}  // namespace ortan
