#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "register/key_table.h"

namespace ortan {

inline constexpr int kGroupCount = 12;
inline constexpr int kPlacesPerGroup = 40;
inline constexpr int kRecordCount = kGroupCount * kPlacesPerGroup;
inline constexpr int kNameCapacity = 30;
inline constexpr int kProgressWords = 40;  // topics 1..40; the window addresses 1..30
inline constexpr int kTopicCount = 30;

// One place of the register as stored: a length-prefixed name and 40 progress words, the name
// characters and every progress byte XOR-scrambled with the record's key string.
#pragma pack(push, 1)
struct TStudentRec {
  std::uint8_t NameLength;
  std::uint8_t NameChars[kNameCapacity];
  std::uint8_t Progress[kProgressWords][2];  // [t - 1][0] answer mask, [t - 1][1] check count
};
#pragma pack(pop)

static_assert(sizeof(TStudentRec) == 111);
static_assert(offsetof(TStudentRec, NameChars) == 1);
static_assert(offsetof(TStudentRec, Progress) == 31);

inline constexpr std::size_t kRecordSize = sizeof(TStudentRec);
inline constexpr std::size_t kRegisterSize = kRecordSize * kRecordCount;  // 53,280 bytes

// r = (g - 1)·40 + (n - 1): the record number in the file and the key string's index.
constexpr int RecordIndex(int group, int number) {
  return (group - 1) * kPlacesPerGroup + (number - 1);
}

// One topic's progress: bit i - 1 of the mask is set once answer i was found correct.
struct Progress {
  std::uint8_t mask = 0;
  std::uint8_t count = 0;
  friend bool operator==(const Progress&, const Progress&) = default;
};

// The name as stored, in Windows-1251 bytes; a stored length above 30 gives 30 characters.
std::string DecodeName(const TStudentRec& rec, const KeyString& key);
// Stores a name (Windows-1251 bytes, at most 30) scrambled; unused positions hold scrambled zeros.
void EncodeName(TStudentRec& rec, const KeyString& key, const std::string& cp1251Name);
Progress DecodeProgress(const TStudentRec& rec, const KeyString& key, int topic);
// Changes exactly the two bytes of the topic's progress word.
void EncodeProgress(TStudentRec& rec, const KeyString& key, int topic, Progress progress);

}  // namespace ortan
