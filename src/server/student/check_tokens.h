#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "checker/identification.h"

namespace ortan {

// A check-in that passed its code gets a token for its place and topic, which the check then
// shows instead of the code, so that the slow code hash runs once per check-in, not per check.
// Tokens live in memory only: a restart asks for the code again.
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

  std::string Issue(const Identification& place, const std::string& client, Clock::time_point now);
  // The place and topic of a live token.
  std::optional<Identification> Find(const std::string& token, Clock::time_point now);
  std::size_t Size();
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

  void Erase(const std::string& token);
  // Drops the expired ones of a list of tokens (oldest first).
  void DropExpired(const std::vector<std::string>& tokens, Clock::time_point now);
  // The oldest of `tokens` issued to `client`, else the oldest of them.
  const std::string& OldestOf(const std::vector<std::string>& tokens, const std::string& client);

  std::mutex mutex_;
  std::unordered_map<std::string, Entry> tokens_;
  // Each client's and each place's tokens, oldest first.
  std::unordered_map<std::string, std::vector<std::string>> byClient_;
  std::map<PlaceTopic, std::vector<std::string>> byPlace_;
};

}  // namespace ortan
