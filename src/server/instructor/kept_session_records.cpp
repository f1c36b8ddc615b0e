/*
 * Writes session records as space-separated fields and reads them back: the kind, the token's
 * digest, then what that kind needs, so both directions must change together.
 */
#include "server/instructor/kept_session_records.h"

#include "access/record_fields.h"
#include "access/token_digests.h"
#include "server/kept/kept_time.h"

namespace ortan {

namespace {

constexpr std::string_view kStarted = "started";
constexpr std::string_view kUsed = "used";
constexpr std::string_view kEnded = "ended";

std::optional<std::int64_t> Moment(std::string_view field) {
  // A negative moment or one past kLatestKeptMoment gives nothing, and the whole record is then
  // refused.
  return IntegerField(field, 0, kLatestKeptMoment);
}

struct Written {
  std::string operator()(const StartedSession& session) const {
    // The name is the one free text here, hence the escaping: a bare space in it would make a
    // sixth field, and the reader takes exactly five.
    return std::string(kStarted) + " " + session.digest + " " + std::to_string(session.started) +
           " " + std::to_string(session.lastUsed) + " " + EscapedField(session.instructor);
  }
  std::string operator()(const UsedSession& use) const {
    return std::string(kUsed) + " " + use.digest + " " + std::to_string(use.used);
  }
  std::string operator()(const EndedSession& end) const {
    return std::string(kEnded) + " " + end.digest;
  }
};

}  // namespace

std::string SessionRecordText(const SessionRecord& record) {
  // A new kind of record without an overload in Written does not compile.
  return std::visit(Written{}, record);
}

std::optional<SessionRecord> ReadSessionRecord(std::string_view text) {
  const std::vector<std::string_view> fields = RecordFields(text);
  // The count is tested before fields[1] is touched, since each kind has at least a word and a
  // digest.
  if (fields.size() < 2 || !IsKeptTokenDigest(fields[1])) return std::nullopt;
  std::string digest(fields[1]);
  if (fields[0] == kEnded && fields.size() == 2) return EndedSession{std::move(digest)};
  if (fields[0] == kUsed && fields.size() == 3) {
    const auto used = Moment(fields[2]);
    if (!used) return std::nullopt;
    return UsedSession{std::move(digest), *used};
  }
  if (fields[0] != kStarted || fields.size() != 5) return std::nullopt;
  const auto started = Moment(fields[2]);
  const auto lastUsed = Moment(fields[3]);
  auto instructor = UnescapedField(fields[4]);
  if (!started || !lastUsed || !instructor) return std::nullopt;
  return StartedSession{std::move(digest), *started, *lastUsed, std::move(*instructor)};
}

}  // namespace ortan
