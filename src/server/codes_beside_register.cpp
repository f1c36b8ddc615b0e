#include "server/codes_beside_register.h"

#include "access/access_code.h"
#include "access/access_code_file.h"
#include "register/register_file.h"

namespace ortan {

namespace {

// Releases a semaphore's place however the work ends.
template <class Semaphore>
class Turn {
 public:
  explicit Turn(Semaphore& semaphore) : semaphore_(semaphore) {}
  ~Turn() { semaphore_.release(); }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;

 private:
  Semaphore& semaphore_;
};

}  // namespace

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

  if (!admitted_.try_acquire()) throw VerificationsBusy();
  const Turn admitted(admitted_);
  verifying_.acquire();
  const Turn verifying(verifying_);
  return AccessCodeMatches(hash, code) && found != codes.end();
}

}  // namespace ortan
