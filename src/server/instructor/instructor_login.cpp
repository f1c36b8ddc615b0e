#include "server/instructor/instructor_login.h"

#include <algorithm>

#include "access/instructor_name.h"
#include "server/guards/semaphore_turn.h"
#include "server/http/address_group.h"

namespace ortan {

namespace {

// The key of the limit over all clients.
const std::string kEveryClient;

// The key of a name's failures: the name as the accounts compare it; every name that cannot be an
// account's shares one, so that long names made up to fill the memory take no more room.
std::string NameKey(std::string_view typed) {
  const std::string_view name = TrimmedName(typed);
  return InstructorNameFault(name) ? std::string() : std::string(name);
}

}  // namespace

InstructorLogin::InstructorLogin(PasswordMatches passwordMatches, std::function<bool()> passwordSet)
    : passwordMatches_(std::move(passwordMatches)), passwordSet_(std::move(passwordSet)) {}

bool InstructorLogin::PasswordSet() const {
  return passwordMatches_ && passwordSet_ && passwordSet_();
}

std::chrono::seconds InstructorLogin::Wait(const std::string& client, const std::string& name,
                                           FailureLimit::Clock::time_point now) {
  const auto own = clientFailures_.Wait(client, now);
  if (own.count() > 0 || !clientFailures_.Failing(client, now)) return own;
  return std::max(allFailures_.Wait(kEveryClient, now), nameFailures_.Wait(name, now));
}

LoginVerdict InstructorLogin::Attempt(const std::string& clientAddress, std::string_view typedName,
                                      std::string_view password,
                                      FailureLimit::Clock::time_point now) {
  if (!PasswordSet()) return LoginVerdict::NoPassword;
  const std::string client = ClientKey(clientAddress);
  const std::string name = NameKey(typedName);
  if (Wait(client, name, now).count() > 0) return LoginVerdict::TooManyFailures;
  if (!verifications_.try_acquire_for(kTurnWait)) return LoginVerdict::Busy;
  bool waits = false;
  bool matches = false;
  {
    const SemaphoreTurn turn(verifications_);
    // Failures may have come in while this one waited its turn.
    waits = Wait(client, name, now).count() > 0;
    if (!waits) matches = passwordMatches_(TrimmedName(typedName), password);
  }
  if (waits) return LoginVerdict::TooManyFailures;
  if (matches) {
    clientFailures_.Clear(client);
    nameFailures_.Clear(name);
    return LoginVerdict::Accepted;
  }
  clientFailures_.Fail(client, now);
  allFailures_.Fail(kEveryClient, now);
  nameFailures_.Fail(name, now);
  return LoginVerdict::WrongPassword;
}

std::chrono::seconds InstructorLogin::RetryAfter(const std::string& clientAddress,
                                                 std::string_view name,
                                                 FailureLimit::Clock::time_point now) {
  return std::max(Wait(ClientKey(clientAddress), NameKey(name), now), std::chrono::seconds(1));
}

std::chrono::seconds InstructorLogin::WaitBeforeNext(const std::string& clientAddress,
                                                     std::string_view name,
                                                     FailureLimit::Clock::time_point now) {
  return Wait(ClientKey(clientAddress), NameKey(name), now);
}

}  // namespace ortan
