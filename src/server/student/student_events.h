#pragma once

#include <functional>
#include <optional>

#include "window/checker_session.h"

namespace ortan {

// How a check-in of the API ended, for the service's counts.
enum class ApiCheckInResult {
  In,            // checked in: the student's record read and a token issued
  CodeRequired,  // from outside the lab networks without a code
  WrongCode,
  Delayed,     // made to wait for wrong codes of before, or for a lab PC's burst of check-ins
  Busy,        // the codes' verifications were at their limit
  RecordBusy,  // the record was taken past its time-out
  Rejected,    // a malformed request
  Failed,      // the register, the codes or the deadlines could not be used, or the session
               // stopped otherwise
};

// How a check of the API ended.
enum class ApiCheckResult {
  Checked,
  CheckedLate,   // made after its topic's deadline, its journal line marked
  RefusedLate,   // after the deadline, where the course refuses late checks
  Refused,       // the topic's checks are used up
  RecordBusy,    // the record was taken past its time-out
  TokenExpired,  // no check-in stands behind it
  Rejected,      // a malformed request or answer
  Failed,
};

// Told once for each check-in and each check the API answers; none where empty. Called on the
// request's worker: they must be cheap and safe from several workers at once.
struct StudentApiEvents {
  std::function<void(ApiCheckInResult)> checkIn;
  std::function<void(ApiCheckResult)> check;
  // A check-in that waits for wrong codes typed before (from its address or for its place).
  std::function<void()> guessingDelay;
};

// The result a session's stop makes of a check-in or a check.
inline ApiCheckInResult ApiCheckInResultOf(const SessionStop& stop) {
  return stop.kind == StopKind::RecordBusy ? ApiCheckInResult::RecordBusy
                                           : ApiCheckInResult::Failed;
}
inline ApiCheckResult ApiCheckResultOf(const SessionStop& stop) {
  switch (stop.kind) {
    case StopKind::RecordBusy:
      return ApiCheckResult::RecordBusy;
    case StopKind::Refused:
      return ApiCheckResult::Refused;
    case StopKind::Late:
      return ApiCheckResult::RefusedLate;
    case StopKind::UnconvertedAnswer:
      return ApiCheckResult::Rejected;
    default:
      return ApiCheckResult::Failed;
  }
}

}  // namespace ortan
