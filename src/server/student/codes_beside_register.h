#pragma once

#include <memory>
#include <semaphore>
#include <stdexcept>
#include <string>

#include "access/access_code.h"
#include "access/codes_file_cache.h"
#include "register/register_place.h"
#include "server/student/access_code_check.h"

namespace ortan {

class PrivateState;

// Too many check-ins wait for their code to be verified: the client should try again shortly.
class VerificationsBusy : public std::runtime_error {
 public:
  VerificationsBusy();
};

// The access codes an instructor issued (ortan-register codes), from the codes file beside the
// register, read again whenever it changed so that codes issued or renewed count at once.
// A keyed code costs a microsecond. A code issued before the keyed hashes (Argon2id) costs about
// 0.1 s and 64 MiB: two of those run at once, a few more may wait for their turn and the rest are
// turned away, so that check-ins never hold every worker a check needs; once typed right, it is
// kept keyed. A place without a code costs as much as one with a keyed code: the time of an
// answer does not tell which places have codes.
class CodesBesideRegister : public AccessCodeCheck {
 public:
  static constexpr int kVerifyingAtOnce = 2;
  static constexpr int kWaitingAtMost = 6;

  // The codes of the register at `place`, with the codes' key of `state` (made there the first
  // time). Throws what AccessCodeKeyOf throws.
  CodesBesideRegister(const RegisterPlace& place, std::shared_ptr<const PrivateState> state);

  // Throws CodesUnavailable when the codes file cannot be read or is damaged, VerificationsBusy
  // when too many Argon2id verifications wait.
  bool Matches(const Identification& place, std::string_view code) override;

 private:
  bool SlowMatches(PlaceId place, const std::string& hash, std::string_view code);

  std::filesystem::path codesFile_;
  std::shared_ptr<const PrivateState> state_;
  AccessCodeKey key_;
  std::string decoyHash_;
  CodesFileCache codes_;
  std::counting_semaphore<kWaitingAtMost + kVerifyingAtOnce> admitted_{kWaitingAtMost +
                                                                       kVerifyingAtOnce};
  std::counting_semaphore<kVerifyingAtOnce> verifying_{kVerifyingAtOnce};
};

}  // namespace ortan
