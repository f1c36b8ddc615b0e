#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "register/record_lock.h"
#include "register/register_place.h"
#include "server/deadlines/course_deadlines.h"
#include "server/deadlines/late_checks.h"
#include "server/guards/code_guess_limits.h"
#include "server/guards/rate_limit.h"
#include "server/http/http_types.h"
#include "server/kept/kept_settings.h"
#include "server/student/access_code_check.h"
#include "server/student/check_tokens.h"
#include "server/student/lab_networks.h"
#include "server/student/student_answers.h"
#include "server/student/student_events.h"
#include "window/checker_session.h"

namespace ortan {

struct StudentApiSettings {
  std::chrono::milliseconds lockTimeout = kLockTimeout;
  LabNetworks labNetworks;  // their clients need no code
  std::shared_ptr<AccessCodeCheck> codes;
  // The clock of the limits on wrong codes and on check-ins, and of the tokens.
  std::function<std::chrono::steady_clock::time_point()> now = std::chrono::steady_clock::now;
  // Where the check tokens outlast a restart; in memory only without a private state.
  KeptStateSettings kept{};
  // The course's time zone, which its deadlines' wall times are in (a tz database name; empty:
  // the server's own), and what a check after its topic's deadline gets.
  std::string timeZone{};
  LateChecks lateChecks = LateChecks::Mark;
  // The clock the deadlines are met on.
  std::function<std::chrono::system_clock::time_point()> wallClock = std::chrono::system_clock::now;
  // The limits on wrong codes, shared with the instructor's pages, which lift a place's delay;
  // the API's own when none.
  std::shared_ptr<CodeGuessLimits> codeGuesses;
  // What the service's counts are told.
  StudentApiEvents events{};
};

// POST /api/v2/check-in and /api/v2/check (and the deprecated /api/v1 forms): the session's
// check-in and check, behind the access code and the token.
class StudentApi {
 public:
  // A lab's PC checks in without a code: a burst of this many check-ins, then one per
  // kLabCheckInEach (100 a second, which a load of the service from one PC stays below, while a
  // flood of check-ins is slowed a hundredfold and more).
  static constexpr int kLabCheckInBurst = 100;
  static constexpr std::chrono::milliseconds kLabCheckInEach{10};

  // The students of the register at `registerPlace`. Throws std::runtime_error for a time zone
  // the tz database does not hold.
  StudentApi(RegisterPlace registerPlace, StudentApiSettings settings);

  HttpResponse CheckIn(const HttpRequest& request, ApiVersion version);
  HttpResponse Check(const HttpRequest& request, ApiVersion version);
  // A new term has started: the tokens of the old class's check-ins are void, so that the new
  // class's places are checked only after a check-in of their own.
  void ForgetCheckIns();

 private:
  // Nothing when the client may check the place in; otherwise the refusal.
  std::optional<HttpResponse> RefuseCheckIn(const std::string& client, const HttpRequest& request,
                                            const Identification& place,
                                            const std::optional<std::string>& code,
                                            ApiCheckInResult& result);
  // `request` is told of the wait a wrong code imposes.
  std::optional<HttpResponse> RefuseCode(const std::string& client, const HttpRequest& request,
                                         const Identification& place,
                                         const std::optional<std::string>& code,
                                         ApiCheckInResult& result);

  StudentApiSettings settings_;
  CheckerSession session_;
  CourseDeadlines deadlines_;
  CheckTokens tokens_;
  std::shared_ptr<CodeGuessLimits> guesses_;
  RateLimit labCheckIns_{kLabCheckInBurst, kLabCheckInEach};
};

}  // namespace ortan
