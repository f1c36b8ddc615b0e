#include "server/instructor/instructor_sessions.h"

#include <algorithm>

#include "server/guards/random_token.h"

namespace ortan {

bool InstructorSessions::Expired(const Session& session, Clock::time_point now) {
  return now - session.lastUsed >= kIdleLifetime || now - session.started >= kLifetime;
}

InstructorSessions::Started InstructorSessions::Start(Clock::time_point now,
                                                      std::string instructor) {
  Started started{RandomToken(), RandomToken()};
  const std::lock_guard lock(mutex_);
  if (sessions_.size() >= kMaxSessions) {
    std::erase_if(sessions_, [now](const auto& entry) { return Expired(entry.second, now); });
  }
  // Still full of live sessions: the one used longest ago gives way.
  if (sessions_.size() >= kMaxSessions) {
    sessions_.erase(std::ranges::min_element(
        sessions_, {}, [](const auto& entry) { return entry.second.lastUsed; }));
  }
  sessions_[started.token] = {started.formToken, now, now, std::move(instructor)};
  return started;
}

std::optional<InstructorSessions::Live> InstructorSessions::Use(std::string_view token,
                                                                Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  const auto found = sessions_.find(std::string(token));
  if (found == sessions_.end()) return std::nullopt;
  if (Expired(found->second, now)) {
    sessions_.erase(found);
    return std::nullopt;
  }
  found->second.lastUsed = now;
  return Live{found->second.formToken, found->second.instructor};
}

void InstructorSessions::End(std::string_view token) {
  const std::lock_guard lock(mutex_);
  sessions_.erase(std::string(token));
}

}  // namespace ortan
