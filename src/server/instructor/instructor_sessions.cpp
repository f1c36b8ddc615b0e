/*
 * Keeps a table of log-in sessions keyed by token digest and, given a state folder, logs each
 * start, use and end so that the constructor can replay them. Start, Use and End change the table
 * and append the matching record under one mutex, which keeps the log in the order of the changes.
 * A session that has run out leaves no record of its own: its moments are checked again at its
 * next use, after a replay and when the table is full.
 */
#include "server/instructor/instructor_sessions.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "access/private_state.h"
#include "access/token_digests.h"
#include "server/guards/random_token.h"
#include "server/instructor/kept_session_records.h"

namespace ortan {

namespace {

constexpr std::size_t kFormKeySize = 32;

}  // namespace

InstructorSessions::InstructorSessions() : formKey_(RandomToken()) {}

InstructorSessions::InstructorSessions(const KeptStateSettings& kept,
                                       std::function<Clock::time_point()> now)
    : now_(std::move(now)), wallNow_(kept.wallNow) {
  if (!kept.state) {
    formKey_ = RandomToken();
    return;
  }
  try {
    formKey_ = kept.state->Key(kFormKeyFile, kFormKeySize);
  } catch (const std::exception& failure) {
    // Sessions read back would not know their form tokens without it.
    std::cerr << "ortan-server: the key of the instructor's forms cannot be had (" +
                     std::string(failure.what()) +
                     "): the instructor's sessions are kept in memory only\n";
    formKey_ = RandomToken();
    return;
  }
  const std::filesystem::path file = kept.state->folder() / kInstructorSessionsFile;
  // One reading of both clocks serves the whole replay, so the moments read back keep their
  // distances from each other.
  const ClockReading clocks = Clocks();
  const auto fault = ReadRecordLog(file, kInstructorSessionsLog,
                                   [&](std::string_view record) { return Replay(record, clocks); });
  if (fault) std::cerr << "ortan-server: " + *fault + "\n";
  // LiveRecords first erases the sessions that ran out while the server was down, so the log is
  // handed live ones only.
  kept_.emplace(file, kInstructorSessionsLog, LiveRecords(clocks));
  // Started last, because its thread uses the table and kept_, which the steps above fill without
  // the lock. A period of zero starts no thread.
  if (kept.upkeepEach.count() > 0) upkeep_.emplace(kept.upkeepEach, [this] { Upkeep(); });
}

bool InstructorSessions::Expired(const Session& session, Clock::time_point now) {
  // Either limit ends a session, and reaching it exactly is enough. One last used at 9:10 ends at
  // 9:40; one started at 9:00 and used all day ends at 17:00.
  return now - session.lastUsed >= kIdleLifetime || now - session.started >= kLifetime;
}

ClockReading InstructorSessions::Clocks() const {
  return {now_(), wallNow_()};
}

InstructorSessions::Started InstructorSessions::Start(Clock::time_point now,
                                                      std::string instructor) {
  Started started{RandomToken(), {}};
  // Use derives the same form token again from the same key and token, so the table need not hold
  // it.
  started.formToken = DerivedToken(formKey_, started.token);
  std::string digest = KeptTokenDigest(started.token);
  const std::lock_guard lock(mutex_);
  // Expired sessions are swept out only when the table is full, which spares the other log-ins a
  // walk through it.
  if (sessions_.size() >= kMaxSessions) {
    std::erase_if(sessions_, [now](const auto& entry) { return Expired(entry.second, now); });
  }
  // Still full of live sessions: the one used longest ago gives way.
  if (sessions_.size() >= kMaxSessions) {
    const auto oldest = std::ranges::min_element(
        sessions_, {}, [](const auto& entry) { return entry.second.lastUsed; });
    // The record copies the digest before the erase below destroys the entry it is read from.
    if (kept_) kept_->Append(SessionRecordText(EndedSession{oldest->first}));
    sessions_.erase(oldest);
  }
  if (kept_) {
    // A steady clock's moment means nothing after a restart, so the log takes wall-clock time.
    // Pairing `now` with the wall clock's reading ties this call's moment to the wall time at the
    // call.
    const std::int64_t moment = KeptMoment(now, {now, wallNow_()});
    kept_->Append(SessionRecordText(StartedSession{digest, moment, moment, instructor}));
  }
  sessions_[std::move(digest)] = {now, now, std::move(instructor)};
  return started;
}

std::optional<InstructorSessions::Live> InstructorSessions::Use(std::string_view token,
                                                                Clock::time_point now) {
  const std::string digest = KeptTokenDigest(token);
  const std::lock_guard lock(mutex_);
  const auto found = sessions_.find(digest);
  if (found == sessions_.end()) return std::nullopt;
  if (Expired(found->second, now)) {
    sessions_.erase(found);  // its records tell it expired: nothing to keep
    return std::nullopt;
  }
  // Only the idle limit moves. `started` stays, so use cannot stretch a session past kLifetime.
  found->second.lastUsed = now;
  if (kept_) {
    kept_->Append(SessionRecordText(UsedSession{digest, KeptMoment(now, {now, wallNow_()})}));
  }
  return Live{DerivedToken(formKey_, token), found->second.instructor};
}

void InstructorSessions::End(std::string_view token) {
  const std::string digest = KeptTokenDigest(token);
  {
    // The lock ends with this block, before the flush, so calls for other sessions do not wait on
    // mutex_ while the disk works.
    const std::lock_guard lock(mutex_);
    // An unknown or already ended token writes nothing, so a repeated log-out is harmless.
    if (sessions_.erase(digest) == 0 || !kept_) return;
    kept_->Append(SessionRecordText(EndedSession{digest}));
  }
  // A log-out that a power cut could undo would leave the session open after it.
  kept_->Flush();
}

void InstructorSessions::Upkeep() {
  if (!kept_) return;
  // Both callbacks read the table without locking, and LiveRecords erases from it too, so they
  // need mutex_ held; it is passed along with them for that.
  kept_->Upkeep(
      mutex_, [this] { return sessions_.size(); }, [this] { return LiveRecords(Clocks()); });
}

bool InstructorSessions::Replay(std::string_view text, const ClockReading& clocks) {
  const auto record = ReadSessionRecord(text);
  if (!record) return false;
  // A wall clock set back since moves no moment past now.
  const auto moment = [&clocks](std::int64_t kept) {
    return std::min(SteadyMoment(kept, clocks), clocks.steady);
  };
  if (const auto* started = std::get_if<StartedSession>(&*record)) {
    sessions_[started->digest] = {moment(started->started), moment(started->lastUsed),
                                  started->instructor};
  } else if (const auto* used = std::get_if<UsedSession>(&*record)) {
    // A use of a session not in the table is skipped, so it cannot bring an ended one back. The
    // record still counts as read.
    if (const auto found = sessions_.find(used->digest); found != sessions_.end()) {
      // The later moment wins: with lastUsed at 10:20, a record of 10:15 changes nothing.
      found->second.lastUsed = std::max(found->second.lastUsed, moment(used->used));
    }
  } else {
    sessions_.erase(std::get<EndedSession>(*record).digest);
  }
  return true;
}

std::vector<std::string> InstructorSessions::LiveRecords(const ClockReading& clocks) {
  std::erase_if(sessions_,
                [&clocks](const auto& entry) { return Expired(entry.second, clocks.steady); });
  std::vector<std::string> records;
  records.reserve(sessions_.size());
  for (const auto& [digest, session] : sessions_) {
    // One started record carries both moments, so a session's earlier use records are folded into
    // it.
    records.push_back(SessionRecordText(StartedSession{digest, KeptMoment(session.started, clocks),
                                                       KeptMoment(session.lastUsed, clocks),
                                                       session.instructor}));
  }
  return records;
}

}  // namespace ortan
