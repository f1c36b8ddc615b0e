#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "checker/identification.h"
#include "server/kept/kept_log.h"
#include "server/kept/kept_settings.h"
#include "server/kept/kept_time.h"
#include "server/kept/periodic_task.h"
#include "server/student/kept_token_records.h"

namespace ortan {

// A check-in that passed its code gets a token for its place and topic, which the check then
// shows instead of the code, so that the slow code hash runs once per check-in, not per check.
// With a private state to keep them in, the tokens outlast a restart: only their digests are kept
// (kCheckTokensFile), with their expiry, place and client, so that a student who checked in before
// an upgrade checks after it without typing the code again; the ones voided stay void. Without one
// they live in memory only, and a restart asks for the code again.
//
// No client can void another's tokens by checking in often: a client (ClientKey) holds at most
// kPerClient live tokens and a place and topic at most kPerPlace; at either cap the client's own
// oldest token there goes first, and only at a place whose tokens are all other clients' the
// place's oldest. The caps also bound the whole table: at most kPerPlace tokens for each of the
// register's places and topics.
class CheckTokens {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::hours kLifetime{2};
  // A dormitory behind one address: some 200 students, each with a few topics at a time.
  static constexpr std::size_t kPerClient = 1000;
  // A student's browser or two and the lab's PC, with room for a few reloads.
  static constexpr std::size_t kPerPlace = 8;

  // In memory only.
  CheckTokens() = default;
  // Kept in `kept.state` when there is one: the tokens kept there before are read back (what
  // cannot be read is said on stderr and left out). `now` is the clock of the calls' moments.
  CheckTokens(const KeptStateSettings& kept, std::function<Clock::time_point()> now);

  std::string Issue(const Identification& place, const std::string& client, Clock::time_point now);
  // The place and topic of a live token.
  std::optional<Identification> Find(const std::string& token, Clock::time_point now);
  std::size_t Size();
  // Flushes the kept tokens and, once their file has grown, rewrites it with the live ones only.
  // Runs on a thread of its own each KeptStateSettings::upkeepEach.
  void Upkeep();
  // Voids every token: after a new term a check-in of the old class checks nothing.
  void Clear();

 private:
  struct Entry {
    Identification place;
    std::string client;
    Clock::time_point expires;
  };
  using PlaceTopic = std::tuple<int, int, int>;
  static PlaceTopic PlaceTopicOf(const Identification& place);

  // Enters a token by its digest, making room under the caps; returns the digests voided for it.
  std::vector<std::string> Enter(const std::string& digest, Entry entry, Clock::time_point now);
  void Erase(const std::string& digest);
  // Drops the expired ones of a list of tokens (oldest first).
  void DropExpired(const std::vector<std::string>& digests, Clock::time_point now);
  // The oldest of `digests` issued to `client`, else the oldest of them.
  const std::string& OldestOf(const std::vector<std::string>& digests, const std::string& client);
  ClockReading Clocks() const;
  bool Replay(std::string_view record, const ClockReading& clocks);
  // The records of the live tokens, oldest first; the expired ones leave the table.
  std::vector<std::string> LiveRecords(const ClockReading& clocks);

  std::mutex mutex_;
  // By the tokens' digests: the table holds no token either.
  std::unordered_map<std::string, Entry> tokens_;
  // Each client's and each place's tokens, oldest first.
  std::unordered_map<std::string, std::vector<std::string>> byClient_;
  std::map<PlaceTopic, std::vector<std::string>> byPlace_;

  std::function<Clock::time_point()> now_ = Clock::now;
  std::function<std::chrono::system_clock::time_point()> wallNow_;
  std::optional<KeptLog> kept_;
  std::optional<PeriodicTask> upkeep_;  // last: stopped before the rest goes
};

}  // namespace ortan
