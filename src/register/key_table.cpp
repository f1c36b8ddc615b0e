/*
 * Derives the record keys from one run of KeyGenerator. Counting from 0, record r owns draws r *
 * 255 to r * 255 + 254, so one extra or missing draw would change the keys that follow.
 */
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
  // The earlier records' draws must still be made to reach the right state: record 2 skips 510.
  for (int skipped = 0; skipped < r * kKeyLength; ++skipped) generator.NextByte();
  KeyString key;
  for (auto& character : key) character = generator.NextByte();
  return key;
}

}  // namespace ortan
