#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/kept/kept_log.h"
#include "server/kept/kept_settings.h"
#include "server/kept/kept_time.h"
#include "server/kept/periodic_task.h"

namespace ortan {

// The instructor's log-ins. A session is known by a random token in its cookie and carries a
// token of its own that every form of the session sends back, so that a page of another site
// cannot post in the instructor's name.
//
// With a private state to keep them in, the sessions outlast a restart (kInstructorSessionsFile):
// only the digest of each session's token is kept, with its start, last use and instructor, and a
// log-out is on stable storage before it is answered, so an ended session stays ended. The form
// token is not kept at all: it is derived from the session's token with a key of the private
// state (kFormKeyFile), so nothing on disk gives it away and a session read back has its own
// again. Without a private state the sessions live in memory only, with a key drawn at start.
class InstructorSessions {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::minutes kIdleLifetime{30};
  static constexpr std::chrono::hours kLifetime{8};
  static constexpr std::size_t kMaxSessions = 1000;
  static constexpr std::string_view kFormKeyFile = "instructor-forms.key";

  struct Started {
    std::string token;  // for the cookie
    std::string formToken;
  };

  // In memory only.
  InstructorSessions();
  // Kept in `kept.state` when there is one: the sessions kept there before are read back (what
  // cannot be read is said on stderr and left out). `now` is the clock of the calls' moments.
  InstructorSessions(const KeptStateSettings& kept, std::function<Clock::time_point()> now);

  // `instructor`: who logged in, kept with the session.
  Started Start(Clock::time_point now, std::string instructor = {});
  struct Live {
    std::string formToken;
    std::string instructor;
  };
  // A live session, which this use keeps alive.
  std::optional<Live> Use(std::string_view token, Clock::time_point now);
  void End(std::string_view token);
  // Flushes the kept sessions and, once their file has grown, rewrites it with the live ones
  // only. Runs on a thread of its own each KeptStateSettings::upkeepEach.
  void Upkeep();

 private:
  struct Session {
    Clock::time_point started;
    Clock::time_point lastUsed;
    std::string instructor;  // the name they logged in with
  };
  static bool Expired(const Session& session, Clock::time_point now);
  ClockReading Clocks() const;
  bool Replay(std::string_view record, const ClockReading& clocks);
  std::vector<std::string> LiveRecords(const ClockReading& clocks);

  std::string formKey_;
  std::mutex mutex_;
  // By the digests of their tokens: the table holds no token either.
  std::unordered_map<std::string, Session> sessions_;

  std::function<Clock::time_point()> now_ = Clock::now;
  std::function<std::chrono::system_clock::time_point()> wallNow_;
  std::optional<KeptLog> kept_;
  std::optional<PeriodicTask> upkeep_;  // last: stopped before the rest goes
};

}  // namespace ortan
