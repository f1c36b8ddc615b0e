#include "register/key_table.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "register/student_rec.h"

namespace ortan {

std::optional<std::uint32_t> ParseKeySeed(const std::string& text) {
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be the number: "12x" stops early, "-1" fails at its sign and "4294967296"
  // is out of range.
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

std::uint32_t KeySeedFromEnvironment() {
  const char* text = std::getenv(kKeySeedVariable);
  if (text == nullptr) return KeyGenerator::kDefaultStartState;
  // A variable that is set but empty is refused, unlike an unset one.
  if (auto seed = ParseKeySeed(text)) return *seed;
  throw InvalidKeySeed(text);
}

InvalidKeySeed::InvalidKeySeed(const std::string& text)
    : std::invalid_argument(std::string(kKeySeedVariable) +
                            " must be an integer from 0 to 4294967295, not \"" + text + "\""),
      text_(text) {}

// n steps of x -> a·x + c are x -> A·x + C with A = a^n and C = c·(a^(n-1) + ... + a + 1), all
// mod 2^32. Squaring the one-step map doubles its steps: (a, c) -> (a·a, (a + 1)·c); the steps
// of n's set bits are composed into the result.
void KeyGenerator::Skip(std::uint64_t draws) {
  std::uint32_t multiplier = 1;  // A of the steps composed so far
  std::uint32_t increment = 0;   // C of the steps composed so far
  std::uint32_t stepMultiplier = kMultiplier;
  std::uint32_t stepIncrement = kIncrement;
  for (; draws != 0; draws >>= 1) {
    if ((draws & 1) != 0) {
      multiplier *= stepMultiplier;
      increment = increment * stepMultiplier + stepIncrement;
    }
    stepIncrement *= stepMultiplier + 1;
    stepMultiplier *= stepMultiplier;
  }
  state = state * multiplier + increment;
}

KeyTable BuildKeyTable(std::uint32_t startState) {
  KeyTable table(kRecordCount);
  KeyGenerator generator{startState};
  for (auto& key : table) {
    for (auto& character : key) character = generator.NextByte();
  }
  return table;
}

KeyTable BuildKeyTable() {
  return BuildKeyTable(KeySeedFromEnvironment());
}

KeyString RecordKey(std::uint32_t startState, int r) {
  if (r < 0 || r >= kRecordCount) throw std::out_of_range("record index out of range");
  KeyGenerator generator{startState};
  generator.Skip(static_cast<std::uint64_t>(r) * kKeyLength);
  KeyString key;
  for (auto& character : key) character = generator.NextByte();
  return key;
}

}  // namespace ortan
