/*
 * Converts a record's name and progress between plain and stored form by XOR with bytes of the
 * record's key string. XOR undoes itself, so decoding and encoding use the same key positions, and
 * one field can be changed without touching the rest. A topic must be from 1 to 40, as it indexes
 * the record directly.
 */
#include "register/student_rec.h"

#include <algorithm>

namespace ortan {

namespace {
// Record byte at offset j (1..30) uses key position j; progress byte at offset j (31..110) uses
// key position j - 1, so position 30 serves both the last name character and topic 1's mask.
std::uint8_t NameKey(const KeyString& key, int offset) {
  return KeyChar(key, offset);
}
// Topic 1 takes its mask key from position 30 and its count key from 31, topic 2 from 32 and 33.
std::uint8_t MaskKey(const KeyString& key, int topic) {
  return KeyChar(key, 2 * topic + 28);
}
std::uint8_t CountKey(const KeyString& key, int topic) {
  return KeyChar(key, 2 * topic + 29);
}
}  // namespace

std::string DecodeName(const TStudentRec& rec, const KeyString& key) {
  // The stored length is a byte and may be as high as 255, more than the array holds.
  const int length = std::min<int>(rec.NameLength, kNameCapacity);
  std::string name(static_cast<std::size_t>(length), '\0');
  for (int j = 1; j <= length; ++j) {
    name[static_cast<std::size_t>(j - 1)] =
        static_cast<char>(rec.NameChars[j - 1] ^ NameKey(key, j));
  }
  return name;
}

void EncodeName(TStudentRec& rec, const KeyString& key, const std::string& cp1251Name) {
  const int length = std::min<int>(static_cast<int>(cp1251Name.size()), kNameCapacity);
  rec.NameLength = static_cast<std::uint8_t>(length);
  // All 30 places are written, so that a shorter name leaves nothing of a longer one before it.
  for (int j = 1; j <= kNameCapacity; ++j) {
    const auto plain =
        j <= length ? static_cast<std::uint8_t>(cp1251Name[static_cast<std::size_t>(j - 1)]) : 0;
    rec.NameChars[j - 1] = static_cast<std::uint8_t>(plain ^ NameKey(key, j));
  }
}

Progress DecodeProgress(const TStudentRec& rec, const KeyString& key, int topic) {
  const auto& word = rec.Progress[topic - 1];
  return {static_cast<std::uint8_t>(word[0] ^ MaskKey(key, topic)),
          static_cast<std::uint8_t>(word[1] ^ CountKey(key, topic))};
}

void EncodeProgress(TStudentRec& rec, const KeyString& key, int topic, Progress progress) {
  auto& word = rec.Progress[topic - 1];
  word[0] = static_cast<std::uint8_t>(progress.mask ^ MaskKey(key, topic));
  word[1] = static_cast<std::uint8_t>(progress.count ^ CountKey(key, topic));
}

}  // namespace ortan
