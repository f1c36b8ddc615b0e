#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "checker/identification.h"

namespace ortan {

// A check-in that passed its code gets a token for its place and topic, which the check then
// shows instead of the code, so that the slow code hash runs once per check-in, not per check.
// Tokens live in memory only: a restart asks for the code again.
class CheckTokens {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::hours kLifetime{2};
  static constexpr std::size_t kMaxTokens = 100000;

  std::string Issue(const Identification& place, Clock::time_point now);
  // The place and topic of a live token.
  std::optional<Identification> Find(const std::string& token, Clock::time_point now);

 private:
  void DropExpired(Clock::time_point now);

  struct Entry {
    Identification place;
    Clock::time_point expires;
  };
  std::mutex mutex_;
  std::unordered_map<std::string, Entry> tokens_;
};

// 32 bytes from the system's secure random source, as base64url without padding (43 chars).
std::string RandomToken();

}  // namespace ortan
