#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "access/record_log.h"

namespace ortan {

// The instructor's sessions' records in their log (record_log.h), each session known by its
// token's digest (KeptTokenDigest) only, its moments in wall-clock milliseconds (kept_time.h): a
// session started (or, in a rewritten log, as it stands), a use that keeps it alive, its end (a
// log-out, or room made for another).
inline constexpr RecordLogKind kInstructorSessionsLog{"ortan instructor sessions 1",
                                                      "instructor's sessions"};
inline constexpr std::string_view kInstructorSessionsFile = "instructor-sessions.log";

struct StartedSession {
  std::string digest;
  std::int64_t started = 0;
  std::int64_t lastUsed = 0;
  std::string instructor;
};
struct UsedSession {
  std::string digest;
  std::int64_t used = 0;
};
struct EndedSession {
  std::string digest;
};
using SessionRecord = std::variant<StartedSession, UsedSession, EndedSession>;

std::string SessionRecordText(const SessionRecord& record);
// Nothing when `text` is no such record.
std::optional<SessionRecord> ReadSessionRecord(std::string_view text);

}  // namespace ortan
