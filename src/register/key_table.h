#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ortan {

inline constexpr int kKeyLength = 255;

// One record's key: characters at positions 1..255.
using KeyString = std::array<std::uint8_t, kKeyLength>;
// 480 key strings, indexed by record index.
using KeyTable = std::vector<KeyString>;

constexpr std::uint8_t KeyChar(const KeyString& key, int position) {
  return key[static_cast<std::size_t>(position - 1)];
}

// The generator with which the registers in use were scrambled: a 32-bit linear congruential
// generator whose draw in the range 256 is the high 32 bits of 256 * (new state).
struct KeyGenerator {
  static constexpr std::uint32_t kMultiplier = 134775813u;
  static constexpr std::uint32_t kIncrement = 1u;
  static constexpr std::uint32_t kDefaultStartState = 0u;

  std::uint32_t state = kDefaultStartState;

  std::uint8_t NextByte() {
    state = state * kMultiplier + kIncrement;
    return static_cast<std::uint8_t>((std::uint64_t{256} * state) >> 32);
  }

  // Moves the state on as `draws` calls of NextByte would, in O(log draws) steps.
  void Skip(std::uint64_t draws);
};

// The start state may be set by the environment variable ORTAN_KEY_SEED (an integer
// 0..4294967295); unset means the default. Throws InvalidKeySeed for any other text.
inline constexpr const char* kKeySeedVariable = "ORTAN_KEY_SEED";
class InvalidKeySeed : public std::invalid_argument {
 public:
  explicit InvalidKeySeed(const std::string& text);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

std::uint32_t KeySeedFromEnvironment();
std::optional<std::uint32_t> ParseKeySeed(const std::string& text);

// 480 strings of 255 draws each, record by record, in one sequence from the start state.
KeyTable BuildKeyTable(std::uint32_t startState);
KeyTable BuildKeyTable();  // with KeySeedFromEnvironment()

// Record r's key alone: BuildKeyTable(startState)[r], without keeping the other records' keys
// and at the same cost for every r.
KeyString RecordKey(std::uint32_t startState, int r);

}  // namespace ortan
