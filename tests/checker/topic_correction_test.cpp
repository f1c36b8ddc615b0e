/*
 * Exercises CorrectTopic, which replaces the count and, if asked, the mask in one topic's progress
 * word and adds a line to the journal. The parameterised test plants the same word in two
 * neighbouring places, corrects one, then reads both the register and the journal back. The other
 * tests cover a correction with an empty origin and two paths that hold no whole register, after
 * which no journal may exist.
 */
#include "checker/topic_correction.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "checker/journal_recorder.h"
#include "checker/register_fixture.h"
#include "checker/whole_register.h"
#include "platform/io_error.h"
#include "platform/workstation.h"

namespace ortan {
namespace {

using testing::RegisterFixture;

struct CorrectionCase {
  const char* name;
  Progress before;
  int count;
  // Without a value the mask stays as planted; with one, only its low six bits are replaced.
  std::optional<int> mask;
  Progress after;
};

class TopicCorrected : public RegisterFixture,
                       public ::testing::WithParamInterface<CorrectionCase> {};

// Only the topic's word changes, as asked; bits 6 and 7 of the mask, which mean nothing to ortan,
// stay; the journal's line tells where the correction came from and both words.
TEST_P(TopicCorrected, ChangesTheWordAndJournalsItFromItsOrigin) {
  const CorrectionCase& c = GetParam();
  PutRecord(3, 7, "Petrov", 12, c.before);
  // The neighbour starts with the same word, so a write into the wrong record shows up as a change
  // there.
  PutRecord(3, 8, "Sidorov", 12, c.before);
  const ProgressChange change =
      CorrectTopic(path_, keySeed_, {3, 7, 12, c.count, c.mask}, {"192.0.2.7", "Петрова А. В."});
  EXPECT_EQ(change.before, c.before);
  EXPECT_EQ(change.after, c.after);
  EXPECT_EQ(GetProgress(3, 7, 12), c.after);
  EXPECT_EQ(GetProgress(3, 8, 12), c.before) << "another place";
  // PutRecord left this topic at zero progress, so a write one word off would be seen here.
  EXPECT_EQ(GetProgress(3, 7, 11), Progress{}) << "another topic";

  const std::vector<JournalEntry> journal = ParseJournal(ReadBytes(JournalFileFor(path_)));
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].event, JournalEvent::Correction);
  EXPECT_EQ(journal[0].computer, "192.0.2.7");
  EXPECT_EQ(journal[0].user, "") << "the service's user typed nothing";
  EXPECT_EQ(journal[0].instructor, "Петрова А. В.");
  EXPECT_EQ(journal[0].origin, CheckOrigin::Instructor);
  EXPECT_EQ(journal[0].group, 3);
  EXPECT_EQ(journal[0].number, 7);
  EXPECT_EQ(journal[0].topic, 12);
  // The check number in the journal is the corrected count, not the number of lines written: the
  // first case expects 4 in a journal of one line.
  EXPECT_EQ(journal[0].check, c.after.count);
  EXPECT_EQ(journal[0].before, c.before);
  EXPECT_EQ(journal[0].after, c.after);
}

// In the second case mask 0b11000101 corrected with 0b000011 gives 0b11000011: the top two bits
// come from the old mask, the low six from the request.
INSTANTIATE_TEST_SUITE_P(
    Corrections, TopicCorrected,
    ::testing::Values(
        CorrectionCase{"CountOnly", {0b00101101, 9}, 4, std::nullopt, {0b00101101, 4}},
        CorrectionCase{"MaskKeepsItsHighBits", {0b11000101, 13}, 0, 0b000011, {0b11000011, 0}},
        CorrectionCase{"FromNothing", {0, 0}, 13, 0b111111, {0b00111111, 13}}),
    [](const ::testing::TestParamInfo<CorrectionCase>& param) { return param.param.name; });

using ToolCorrection = RegisterFixture;

TEST_F(ToolCorrection, NamesThisComputerAndItsUser) {
  // With an empty origin the journal falls back to the name of this machine and its user.
  CorrectTopic(path_, keySeed_, {1, 1, 1, 5, std::nullopt}, {});
  const std::vector<JournalEntry> journal = ParseJournal(ReadBytes(JournalFileFor(path_)));
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].computer, ComputerName());
  EXPECT_EQ(journal[0].user, UserName());
  EXPECT_EQ(journal[0].instructor, "");
  EXPECT_EQ(journal[0].origin, CheckOrigin::Instructor);
}

using CorrectionRefused = RegisterFixture;

// What may not be a register is not written into: neither the record nor the journal.
TEST_F(CorrectionRefused, ForARegisterOfAnotherLength) {
  // A single missing byte is enough for a refusal, which carries the length that was found.
  std::filesystem::resize_file(path_, kRegisterLength - 1);
  const std::vector<char> before = FileBytes();
  try {
    CorrectTopic(path_, keySeed_, {1, 1, 1, 5, std::nullopt}, {"here", ""});
    ADD_FAILURE() << "written into";
  } catch (const NotAWholeRegister& refusal) {
    EXPECT_EQ(refusal.length(), kRegisterLength - 1);
  }
  EXPECT_EQ(FileBytes(), before);
  EXPECT_FALSE(std::filesystem::exists(JournalFileFor(path_)));
}

TEST_F(CorrectionRefused, ForAFolderInTheRegistersPlace) {
  const std::filesystem::path folder = dir_ / "Folder.dat";
  std::filesystem::create_directory(folder);
  EXPECT_THROW(CorrectTopic(folder, keySeed_, {1, 1, 1, 5, std::nullopt}, {"here", ""}), IoError);
  EXPECT_FALSE(std::filesystem::exists(JournalFileFor(folder)));
}

}  // namespace
}  // namespace ortan
