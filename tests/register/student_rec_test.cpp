/*
 * Checks the layout of a 111-byte student record and how its fields are scrambled. A record is a
 * plain length byte, 30 name bytes and 40 progress words of a mask and a count, each byte after
 * the length XORed with a byte of the record's key. Round trips show that decoding undoes
 * encoding; comparing raw bytes fixes the offsets and key positions that existing files depend on.
 */
#include "register/student_rec.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "register/key_table.h"

namespace ortan {
namespace {

std::vector<std::uint8_t> BytesOf(const TStudentRec& rec) {
  std::vector<std::uint8_t> bytes(sizeof rec);
  std::memcpy(bytes.data(), &rec, sizeof rec);
  return bytes;
}

// The byte offsets within a record where two records differ.
std::vector<std::size_t> ChangedOffsets(const TStudentRec& before, const TStudentRec& after) {
  const auto a = BytesOf(before);
  const auto b = BytesOf(after);
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) changed.push_back(i);
  }
  return changed;
}

TEST(RecordLayout, PlacesMapToRecordsAndFileOffsets) {
  // Groups and numbers count from 1, with 40 numbers to a group: (12, 40) gives 11 * 40 + 39 =
  // 479.
  EXPECT_EQ(RecordIndex(1, 1), 0);
  EXPECT_EQ(RecordIndex(1, 40), 39);
  EXPECT_EQ(RecordIndex(2, 1), 40);
  EXPECT_EQ(RecordIndex(12, 40), 479);
  EXPECT_EQ(kRecordSize, 111u);
  EXPECT_EQ(kRecordSize * static_cast<std::size_t>(RecordIndex(12, 40)), 53169u);
  EXPECT_EQ(kRegisterSize, 53280u);
}

class Scrambling : public testing::Test {
 protected:
  const KeyTable keys = BuildKeyTable(0);
  // Refers into keys, which must therefore be declared, and so built, before it.
  const KeyString& key = keys[RecordIndex(3, 7)];
  TStudentRec rec{};
};

TEST_F(Scrambling, NameAndProgressRoundTrip) {
  const std::string name = "\xC8\xE2\xE0\xED\xEE\xE2 \xC8.\xC8.";  // "Иванов И.И." in Windows-1251
  EncodeName(rec, key, name);
  EncodeProgress(rec, key, 1, {0x3F, 13});
  EncodeProgress(rec, key, 30, {0x05, 2});
  // Topic 40 is the last word, in bytes 109 and 110 of the record.
  EncodeProgress(rec, key, 40, {0xFF, 255});
  EXPECT_EQ(DecodeName(rec, key), name);
  EXPECT_EQ(DecodeProgress(rec, key, 1), (Progress{0x3F, 13}));
  EXPECT_EQ(DecodeProgress(rec, key, 30), (Progress{0x05, 2}));
  EXPECT_EQ(DecodeProgress(rec, key, 40), (Progress{0xFF, 255}));
}

TEST_F(Scrambling, StoredBytesAreTheValuesXorTheirKeyPositions) {
  EncodeName(rec, key, "AB");
  EncodeProgress(rec, key, 5, {0x21, 4});
  const auto bytes = BytesOf(rec);
  EXPECT_EQ(bytes[0], 2) << "the length is stored plain";
  EXPECT_EQ(bytes[1], 'A' ^ KeyChar(key, 1));
  EXPECT_EQ(bytes[2], 'B' ^ KeyChar(key, 2));
  EXPECT_EQ(bytes[3], KeyChar(key, 3)) << "unused name positions hold scrambled zeros";
  // After the name, the key position is one behind the byte offset: topic 5's mask is in byte 39
  // but uses position 38.
  EXPECT_EQ(bytes[39], 0x21 ^ KeyChar(key, 38));
  EXPECT_EQ(bytes[40], 4 ^ KeyChar(key, 39));
}

TEST_F(Scrambling, KeyPositionThirtyServesTheLastNameCharacterAndTopicOnesMask) {
  // A key of zeros leaves bytes as they are, so the one marked position shows exactly where it is
  // used.
  KeyString marked{};
  marked[30 - 1] = 0xA5;
  // Twenty-nine fillers put the Z at name position 30.
  EncodeName(rec, marked, std::string(29, 'x') + "Z");
  EncodeProgress(rec, marked, 1, {0x15, 0});
  const auto bytes = BytesOf(rec);
  EXPECT_EQ(bytes[30], 'Z' ^ 0xA5);
  EXPECT_EQ(bytes[31], 0x15 ^ 0xA5);
  EXPECT_EQ(bytes[32], 0) << "topic 1's count uses position 31";
}

TEST_F(Scrambling, StoredLengthAboveThirtyShowsThirtyCharacters) {
  EncodeName(rec, key, std::string(30, 'a'));
  // The length byte can hold up to 255, but there are only 30 name bytes; decoding must stop there
  // and not run into the progress words.
  rec.NameLength = 200;
  EXPECT_EQ(DecodeName(rec, key), std::string(30, 'a'));
}

TEST_F(Scrambling, LengthZeroShowsAnEmptyName) {
  EncodeName(rec, key, "Name");
  // The old characters are still stored; the length alone decides what is shown.
  rec.NameLength = 0;
  EXPECT_EQ(DecodeName(rec, key), "");
}

TEST_F(Scrambling, EncodingAProgressWordChangesOnlyItsTwoBytes) {
  EncodeName(rec, key, "Someone");
  // Gives every word a scrambled zero first, so that both the mask 0x2A and the count 7 are real
  // changes.
  for (int topic = 1; topic <= kProgressWords; ++topic) EncodeProgress(rec, key, topic, {});
  for (int topic = 1; topic <= kProgressWords; ++topic) {
    const TStudentRec before = rec;
    EncodeProgress(rec, key, topic, {0x2A, 7});
    // Topic 1 gives bytes 31 and 32, topic 40 gives 109 and 110.
    const std::size_t mask = static_cast<std::size_t>(29 + 2 * topic);
    EXPECT_EQ(ChangedOffsets(before, rec), (std::vector<std::size_t>{mask, mask + 1}))
        << "topic " << topic;
  }
}

}  // namespace
}  // namespace ortan
