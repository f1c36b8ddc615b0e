// A register shared by several lab PCs: the record locks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "checker/check_in.h"
#include "checker/check_journal.h"
#include "checker/journal_recorder.h"
#include "checker/shared_register_fixture.h"
#include "numeric/fp_guard.h"
#include "register/register_file.h"
#include "topics/dispatch.h"

namespace ortan {
namespace {

using namespace std::chrono_literals;

TEST_F(SharedRegister, ACheckWaitsForTheRecordAndGivesUpWithAClearError) {
  RegisterFile other(path_);
  other.LockRecord(RecordIndex(5, 17), LockKind::Exclusive);
  const auto before = FileBytes();

  EXPECT_EQ(MessageOf([&] { CheckTopic(1, 50ms); }), kRecordBusyMessage);
  EXPECT_EQ(MessageOf([&] { ReadCheckIn(path_, keySeed_, {5, 17, 1}, 50ms); }), kRecordBusyMessage);
  EXPECT_EQ(FileBytes(), before);

  // Other records stay free, and the record is free again once the other PC closes it.
  EXPECT_NO_THROW(ReadCheckIn(path_, keySeed_, {5, 18, 1}, 50ms));
  other.Close();
  EXPECT_EQ(CheckTopic(1, 50ms).outcome, CheckOutcome::Checked);
}

// As a service's worker threads check: every topic of one student at the same moment, each on a
// thread of its own. Each check waits for the record in turn, and no update is lost.
TEST_F(SharedRegister, ConcurrentChecksOfOneRecordOnThreadsLoseNoUpdate) {
  constexpr int kTopics = 26;
  std::array<int, kTopics + 1> expected{};  // checks that complete for topic t
  for (int t = 1; t <= kTopics; ++t) {
    if (const TopicSolver solver = FindSolver(t)) {
      try {
        SolveGuarded(solver, 5, 17);
        expected[static_cast<std::size_t>(t)] = 1;
      } catch (const FloatingPointError&) {
      }
    }
  }
  std::array<std::string, kTopics + 1> errors{};
  std::vector<std::thread> checks;
  for (int t = 1; t <= kTopics; ++t) {
    checks.emplace_back([&, t] {
      try {
        CheckTopic(t);
      } catch (const FloatingPointError&) {
      } catch (const std::exception& e) {
        errors[static_cast<std::size_t>(t)] = e.what();
      }
    });
  }
  for (std::thread& check : checks) check.join();
  for (int t = 1; t <= kTopics; ++t) {
    EXPECT_EQ(errors[static_cast<std::size_t>(t)], "") << "topic " << t;
    EXPECT_EQ(GetProgress(5, 17, t).count, expected[static_cast<std::size_t>(t)]) << "topic " << t;
  }
  const std::vector<JournalEntry> journal = ParseJournal(ReadBytes(JournalFileFor(path_)));
  EXPECT_EQ(journal.size(), static_cast<std::size_t>(std::ranges::count(expected, 1)));
}

TEST_F(SharedRegister, CheckInsShareTheRecord) {
  RegisterFile other(path_);
  other.LockRecord(RecordIndex(5, 17), LockKind::Shared);
  EXPECT_NO_THROW(ReadCheckIn(path_, keySeed_, {5, 17, 1}, 50ms));
  EXPECT_EQ(MessageOf([&] { CheckTopic(1, 50ms); }), kRecordBusyMessage);
}

}  // namespace
}  // namespace ortan
