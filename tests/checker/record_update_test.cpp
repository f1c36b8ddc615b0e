/*
 * Drives ChangeTopicProgress on a scratch register and checks that a record and its journal stay
 * in step. The first test lets several threads raise one counter through CountOneMore, then
 * compares the order of the journal's lines with the count each write saw. The second lets the
 * chooser decline and expects no trace in either file.
 */
#include "checker/record_update.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "checker/journal_recorder.h"
#include "checker/register_fixture.h"

namespace ortan {
namespace {

using testing::RegisterFixture;

class RecordUpdate : public RegisterFixture {
 protected:
  // Adds one to topic 1's count of place 4/9 and records it as a correction.
  void CountOneMore() {
    const int r = RecordIndex(4, 9);
    ChangeTopicProgress(
        path_, keys_[static_cast<std::size_t>(r)], r, 1,
        [](Progress old) -> std::optional<Progress> {
          // The count is one byte and wraps: 255 + 1 gives 256 % 256 = 0.
          return Progress{old.mask, static_cast<std::uint8_t>((old.count + 1) % 256)};
        },
        [](const ProgressChange& change) {
          JournalEntry entry;
          entry.event = JournalEvent::Correction;
          entry.group = 4;
          entry.number = 9;
          entry.topic = 1;
          entry.check = change.after.count;
          entry.before = change.before;
          entry.after = change.after;
          return entry;
        },
        std::chrono::seconds(60));
  }
};

// The line is appended while the record is locked, so the next writer of the record can only
// append its own line after it.
TEST_F(RecordUpdate, OneRecordsLinesFollowTheOrderOfItsWrites) {
  // 6 · 30 = 180 writes stay below 256, so the final count is reached without a wrap.
  constexpr int kWriters = 6;
  constexpr int kEach = 30;
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) CountOneMore();
    });
  }
  for (std::thread& writer : writers) writer.join();

  const std::vector<JournalEntry> journal = ParseJournal(ReadBytes(JournalFileFor(path_)));
  ASSERT_EQ(journal.size(), static_cast<std::size_t>(kWriters * kEach));
  int outOfOrder = 0;
  for (std::size_t i = 0; i < journal.size(); ++i) {
    const int expectedBefore = static_cast<int>(i);
    if (journal[i].before->count != expectedBefore % 256) ++outOfOrder;
  }
  EXPECT_EQ(outOfOrder, 0);
  EXPECT_EQ(GetProgress(4, 9, 1).count, kWriters * kEach % 256);
}

TEST_F(RecordUpdate, NothingChosenWritesNeitherRecordNorLine) {
  const std::vector<char> before = FileBytes();
  const int r = RecordIndex(4, 9);
  const auto change = ChangeTopicProgress(
      path_, keys_[static_cast<std::size_t>(r)], r, 1,
      [](Progress) -> std::optional<Progress> { return std::nullopt; },
      [](const ProgressChange&) { return JournalEntry{}; });
  EXPECT_FALSE(change);
  EXPECT_EQ(FileBytes(), before);
  EXPECT_FALSE(std::filesystem::exists(JournalFileFor(path_)));
}

}  // namespace
}  // namespace ortan
