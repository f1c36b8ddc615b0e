#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ortan {

// The instructor's log-ins, kept in memory only (a restart logs everyone out). A session is known
// by a random token in its cookie and carries a random token of its own that every form of the
// session sends back, so that a page of another site cannot post in the instructor's name.
class InstructorSessions {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::minutes kIdleLifetime{30};
  static constexpr std::chrono::hours kLifetime{8};
  static constexpr std::size_t kMaxSessions = 1000;

  struct Started {
    std::string token;  // for the cookie
    std::string formToken;
  };
  // A session of the instructor who logged in as `instructor`.
  Started Start(Clock::time_point now, std::string instructor);
  struct Live {
    std::string formToken;
    std::string instructor;
  };
  // A live session, which this use keeps alive.
  std::optional<Live> Use(std::string_view token, Clock::time_point now);
  void End(std::string_view token);

 private:
  struct Session {
    std::string formToken;
    Clock::time_point started;
    Clock::time_point lastUsed;
    std::string instructor;  // the name they logged in with
  };
  static bool Expired(const Session& session, Clock::time_point now);

  std::mutex mutex_;
  std::unordered_map<std::string, Session> sessions_;
};

}  // namespace ortan
