// A register shared by several lab PCs: the record locks.
#include <gtest/gtest.h>

#include <chrono>

#include "checker/check_in.h"
#include "checker/shared_register_fixture.h"
#include "register/register_file.h"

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

TEST_F(SharedRegister, CheckInsShareTheRecord) {
  RegisterFile other(path_);
  other.LockRecord(RecordIndex(5, 17), LockKind::Shared);
  EXPECT_NO_THROW(ReadCheckIn(path_, keySeed_, {5, 17, 1}, 50ms));
  EXPECT_EQ(MessageOf([&] { CheckTopic(1, 50ms); }), kRecordBusyMessage);
}

}  // namespace
}  // namespace ortan
