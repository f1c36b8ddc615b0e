/*
 * Tests CheckAnswers, which judges typed answers against a topic's solution and stores the
 * progress in the register, and ReadCheckIn, which reads a name and one topic's progress. Tests
 * put a record into the fixture's register, run a check, then compare the outcome, the verdicts,
 * the stored progress and often the whole file. Progress pairs a bit mask of the answers already
 * correct with the number of checks made.
 */
#include "checker/answer_check.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "checker/check_in.h"
#include "checker/register_fixture.h"
#include "numeric/fp_guard.h"
#include "platform/io_error.h"
#include "topics/dispatch.h"

namespace ortan {
namespace {

using testing::RegisterFixture;

class AnswerCheck : public RegisterFixture {
 protected:
  // Clears shownVerdicts_ first, so afterwards it holds a value only if this very check called
  // back with verdicts.
  CheckResult Check(const CheckInput& input) {
    shownVerdicts_.reset();
    return CheckAnswers(path_, keySeed_, input, [&](const Verdicts& v) { shownVerdicts_ = v; });
  }

  // Texts of topic 1's reference answers for group 3, number 7, each offset by `shift`.
  static std::array<std::string, kAnswerCount> Topic1Answers(Extended shift) {
    const TAnswers reference = SolveGuarded(FindSolver(1), 3, 7);
    std::array<std::string, kAnswerCount> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // The cast drops any fraction, so the tests rely on topic 1's answers being judged correct
      // as whole numbers.
      texts[i] = std::to_string(static_cast<long long>(reference[i] + shift));
    }
    return texts;
  }

  std::optional<Verdicts> shownVerdicts_;
};

constexpr auto V = Verdict::Correct;
constexpr auto X = Verdict::Wrong;
constexpr auto U = Verdict::Unchanged;

TEST_F(AnswerCheck, JudgesOpenAnswersAndWritesOnlyTheTopicWord) {
  // Bits 0 and 3 are set, so answers 1 and 4 are already correct, after 4 checks.
  PutRecord(3, 7, "Name", 1, {0b001001, 4});
  const auto before = FileBytes();
  auto answers = Topic1Answers(0);
  answers[1] = std::to_string(std::stoll(answers[1]) + 100);  // wrong
  answers[4] = "";                                            // not typed

  const CheckResult result = Check({{3, 7, 1}, answers});

  EXPECT_EQ(result.outcome, CheckOutcome::Checked);
  // Unchanged covers two cases: an answer already correct (indices 0 and 3) and a field left empty
  // (index 4).
  const Verdicts expected = {U, X, V, U, U, V};  // 1 and 4 were already correct
  EXPECT_EQ(result.verdicts, expected);
  EXPECT_EQ(shownVerdicts_, expected);
  // Newly correct indices 2 and 5 add 0b100100 to 0b001001, which gives 0b101101. The wrong answer
  // sets no bit, and the count goes from 4 to 5.
  EXPECT_EQ(result.stored, (Progress{0b101101, 5}));
  EXPECT_EQ(GetProgress(3, 7, 1), (Progress{0b101101, 5}));

  const auto after = FileBytes();
  // Topic 1's word takes two bytes, at offsets 31 and 32 of the record. No other byte of the
  // register may differ after a check.
  const std::size_t word = static_cast<std::size_t>(RecordIndex(3, 7)) * kRecordSize + 31;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (i != word && i != word + 1) {
      ASSERT_EQ(before[i], after[i]) << "byte " << i;
    }
  }
}

TEST_F(AnswerCheck, AllFieldsEmptyStillCountsTheCheck) {
  PutRecord(3, 7, "", 1, {0b000100, 0});
  const CheckResult result = Check({{3, 7, 1}, {}});
  EXPECT_EQ(result.outcome, CheckOutcome::Checked);
  EXPECT_EQ(result.verdicts, (Verdicts{U, U, U, U, U, U}));
  EXPECT_EQ(GetProgress(3, 7, 1), (Progress{0b000100, 1}));
}

TEST_F(AnswerCheck, TheThirteenthCheckIsTheLast) {
  PutRecord(3, 7, "", 1, {0, 12});
  EXPECT_EQ(Check({{3, 7, 1}, {}}).outcome, CheckOutcome::Checked);
  EXPECT_EQ(GetProgress(3, 7, 1).count, 13);

  const auto before = FileBytes();
  // Even fully correct answers are refused once 13 checks are stored, and no verdict is shown.
  EXPECT_EQ(Check({{3, 7, 1}, Topic1Answers(0)}).outcome, CheckOutcome::Refused);
  EXPECT_FALSE(shownVerdicts_.has_value());
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(AnswerCheck, CountsAbove13AreRefusedToo) {
  PutRecord(3, 7, "", 1, {0, 255});
  EXPECT_EQ(Check({{3, 7, 1}, {}}).outcome, CheckOutcome::Refused);
}

TEST_F(AnswerCheck, OutcomesThatChangeNothing) {
  const struct {
    const char* what;
    CheckInput input;
    CheckOutcome outcome;
  } cases[] = {
      {"topic 16", {{3, 7, 16}, Topic1Answers(0)}, CheckOutcome::MissingTopic},
      {"topic 30", {{3, 7, 30}, Topic1Answers(0)}, CheckOutcome::MissingTopic},
      {"lone minus", {{3, 7, 1}, {"5", "", "-", "1", "2", "3"}}, CheckOutcome::UnconvertedAnswer},
  };
  const auto before = FileBytes();
  for (const auto& c : cases) {
    // In the lone minus case the other typed fields are plain numbers, yet the one that cannot be
    // converted ends the whole check.
    EXPECT_EQ(Check(c.input).outcome, c.outcome) << c.what;
    EXPECT_FALSE(shownVerdicts_.has_value()) << c.what;
  }
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(AnswerCheck, MissingTopicIsReportedBeforeTheRegisterIsOpened) {
  std::filesystem::remove(path_);
  // With the file gone, opening the register would throw, so this outcome shows that the topic is
  // looked at first.
  EXPECT_EQ(Check({{3, 7, 24}, {}}).outcome, CheckOutcome::MissingTopic);
}

TEST_F(AnswerCheck, RegisterFailuresWriteNothing) {
  std::filesystem::remove(path_);
  try {
    Check({{3, 7, 1}, Topic1Answers(0)});
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_STREQ(e.what(), "File not found");
  }
  EXPECT_FALSE(shownVerdicts_.has_value());
}

TEST_F(AnswerCheck, AShortRegisterFailsAtTheRead) {
  // One byte less cuts only the last record, group 12 number 40. Number 39, just before it, is
  // still whole and can be checked.
  std::filesystem::resize_file(path_, kRegisterSize - 1);
  const auto before = FileBytes();
  EXPECT_THROW(Check({{12, 40, 1}, {}}), IoError);
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(Check({{12, 39, 1}, {}}).outcome, CheckOutcome::Checked);
}

class CheckIn : public RegisterFixture {};

TEST_F(CheckIn, ShowsTheNameAndTheTopicsProgress) {
  // The name is put in as Windows-1251 bytes, one to a letter, and comes back as UTF-8.
  PutRecord(2, 5, "\xC8\xE2\xE0\xED\xEE\xE2 \xC8.\xC8.", 7, {0b1001, 3});  // Иванов И.И.
  const CheckInRecord record = ReadCheckIn(path_, keySeed_, {2, 5, 7});
  EXPECT_EQ(record.name, "Иванов И.И.");
  EXPECT_EQ(record.progress, (Progress{0b1001, 3}));
  // Each topic has its own progress in the record, so topic 8 is still at zero.
  EXPECT_EQ(ReadCheckIn(path_, keySeed_, {2, 5, 8}).progress, Progress{});
}

TEST_F(CheckIn, RegisterFailuresCarryTheRunTimeMessage) {
  // With exactly one record gone, 12/39 ends the file, and reading 12/40 starts at the end of it.
  std::filesystem::resize_file(path_, kRegisterSize - kRecordSize);
  EXPECT_NO_THROW(ReadCheckIn(path_, keySeed_, {12, 39, 1}));
  try {
    ReadCheckIn(path_, keySeed_, {12, 40, 1});
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_STREQ(e.what(), "Read beyond end of file");
  }
}

}  // namespace
}  // namespace ortan
