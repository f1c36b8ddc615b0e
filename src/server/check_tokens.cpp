/*
 * Issues random tokens for a place, keeps them in memory under one mutex and finds them again
 * until they expire. The caller passes the time to both issue and lookup. Expired tokens go when
 * they are looked up or when the table is full, not on a timer.
 */
#include "server/check_tokens.h"

#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace ortan {

std::string RandomToken() {
  std::array<unsigned char, 32> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    throw std::runtime_error("the system's random source failed");
  }
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string token;
  unsigned int buffer = 0;
  int bits = 0;
  for (const unsigned char byte : bytes) {
    // Older bits shift out at the top of the unsigned buffer; at most 4 bits are still waiting
    // when a byte comes in.
    buffer = (buffer << 8) | byte;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      token += kAlphabet[(buffer >> bits) & 63u];
    }
  }
  // 32 bytes are 256 bits: 42 characters take 252, and the last 4 bits, moved up by 2, make the
  // 43rd.
  if (bits > 0) token += kAlphabet[(buffer << (6 - bits)) & 63u];
  return token;
}

std::string CheckTokens::Issue(const Identification& place, Clock::time_point now) {
  std::string token = RandomToken();
  const std::lock_guard lock(mutex_);
  if (tokens_.size() >= kMaxTokens) DropExpired(now);
  // Still full of live tokens: the oldest check-ins check in again.
  if (tokens_.size() >= kMaxTokens) tokens_.clear();
  tokens_[token] = {place, now + kLifetime};
  return token;
}

std::optional<Identification> CheckTokens::Find(const std::string& token, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  const auto found = tokens_.find(token);
  if (found == tokens_.end()) return std::nullopt;
  if (found->second.expires <= now) {
    tokens_.erase(found);
    return std::nullopt;
  }
  return found->second.place;
}

void CheckTokens::DropExpired(Clock::time_point now) {
  std::erase_if(tokens_, [now](const auto& entry) { return entry.second.expires <= now; });
}

}  // namespace ortan
