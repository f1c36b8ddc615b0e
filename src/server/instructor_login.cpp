/*
 * Judges one password attempt at a time, making the refusals that need no password check first. An
 * attempt passes the password-set test and the failure limits, waits for a semaphore permit, then
 * meets the limits again before the password is compared. Two counters are shared by all requests:
 * one keyed by client address, the other using a single key for everyone.
 */
#include "server/instructor_login.h"

#include <algorithm>

#include "server/semaphore_turn.h"

namespace ortan {

namespace {

// The key of the limit over all addresses.
const std::string kEveryAddress;

}  // namespace

InstructorLogin::InstructorLogin(std::function<bool(std::string_view password)> passwordMatches,
                                 std::function<bool()> passwordSet)
    : passwordMatches_(std::move(passwordMatches)), passwordSet_(std::move(passwordSet)) {}

bool InstructorLogin::PasswordSet() const {
  return passwordMatches_ && passwordSet_ && passwordSet_();
}

bool InstructorLogin::Blocked(const std::string& clientAddress,
                              FailureLimit::Clock::time_point now) {
  return addressFailures_.Blocked(clientAddress, now) || allFailures_.Blocked(kEveryAddress, now);
}

LoginVerdict InstructorLogin::Attempt(const std::string& clientAddress, std::string_view password,
                                      FailureLimit::Clock::time_point now) {
  if (!PasswordSet()) return LoginVerdict::NoPassword;
  if (Blocked(clientAddress, now)) return LoginVerdict::TooManyFailures;
  // Giving up after kTurnWait records no failure, so a crowded server does not count against the
  // client.
  if (!verifications_.try_acquire_for(kTurnWait)) return LoginVerdict::Busy;
  bool blocked = false;
  bool matches = false;
  {
    const SemaphoreTurn turn(verifications_);
    // Failures may have come in while this one waited its turn.
    blocked = Blocked(clientAddress, now);
    if (!blocked) matches = passwordMatches_(password);
  }
  if (blocked) return LoginVerdict::TooManyFailures;
  if (matches) {
    // The overall count stays: one correct log-in does not reopen the limit for other addresses.
    addressFailures_.Clear(clientAddress);
    return LoginVerdict::Accepted;
  }
  addressFailures_.Fail(clientAddress, now);
  allFailures_.Fail(kEveryAddress, now);
  return LoginVerdict::WrongPassword;
}

std::chrono::seconds InstructorLogin::RetryAfter(const std::string& clientAddress,
                                                 FailureLimit::Clock::time_point now) {
  // Both limits must lift, so the longer wait counts: 40 s and 300 s give 300. The floor of one
  // second keeps the answer from being zero.
  return std::max({addressFailures_.RetryAfter(clientAddress, now),
                   allFailures_.RetryAfter(kEveryAddress, now), std::chrono::seconds(1)});
}

}  // namespace ortan
