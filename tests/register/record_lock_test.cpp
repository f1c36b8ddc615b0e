// Record locks taken by threads of one process: they wait for each other in memory, in turn,
// and only then for other processes.
#include "register/record_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/fault_injection.h"
#include "register/register_file.h"
#include "register/register_file_fixture.h"

namespace ortan {
namespace {

using namespace std::chrono_literals;

// Many threads, each with an open of its own, update one record one after the other: no update is
// lost, and each one takes the file's lock at its first try, none polling while another thread of
// the process holds it.
TEST_F(RegisterFileTest, ThreadsOfOneProcessTakeARecordInTurnWithoutPolling) {
  WriteRegister(kRegisterSize);
  constexpr int kThreads = 50;
  // Any try beyond one per thread would fail, and show.
  const InjectedFault extraTry(FileOperation::Lock, kLockHeldError, kThreads + 1);
  std::vector<std::thread> threads;
  std::vector<std::string> errors(kThreads);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      errors[static_cast<std::size_t>(t)] = IoErrorMessage([&] {
        RegisterFile registerFile(file);
        registerFile.LockRecord(17, LockKind::Exclusive);
        TStudentRec rec = registerFile.ReadStudentRec(17);
        ++rec.NameLength;
        registerFile.WriteStudentRec(17, rec);
      });
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_FALSE(extraTry.happened());
  for (const std::string& error : errors) EXPECT_EQ(error, "");
  RegisterFile registerFile(file);
  const std::string bytes = PatternBytes(kRegisterSize);
  EXPECT_EQ(
      registerFile.ReadStudentRec(17).NameLength,
      static_cast<std::uint8_t>(static_cast<std::uint8_t>(bytes[17 * kRecordSize]) + kThreads));
}

TEST_F(RegisterFileTest, AThreadWaitsForAnotherOnlyUntilTheTimeout) {
  WriteRegister(kRegisterSize);
  struct Case {
    LockKind held;
    LockKind wanted;
    bool busy;
  };
  const Case cases[] = {{LockKind::Exclusive, LockKind::Exclusive, true},
                        {LockKind::Exclusive, LockKind::Shared, true},
                        {LockKind::Shared, LockKind::Exclusive, true},
                        {LockKind::Shared, LockKind::Shared, false}};
  for (const Case& c : cases) {
    RegisterFile holder(file);
    holder.LockRecord(17, c.held);
    std::string message;
    std::thread([&] {
      RegisterFile waiter(file);
      message = IoErrorMessage([&] { waiter.LockRecord(17, c.wanted, 50ms); });
    }).join();
    EXPECT_EQ(message, c.busy ? kRecordBusyMessage : "");
    holder.Close();
  }
}

// The turn ends with the file's lock however the holder ends: closed, destroyed, or failing.
TEST_F(RegisterFileTest, TheNextThreadGetsTheRecordWhenTheHolderEnds) {
  WriteRegister(kRegisterSize);
  {
    RegisterFile closed(file);
    closed.LockRecord(17, LockKind::Exclusive);
    closed.Close();
  }
  {
    RegisterFile dropped(file);
    dropped.LockRecord(17, LockKind::Exclusive);
  }
  {
    RegisterFile failing(file);
    const InjectedFault fault(FileOperation::Lock, kDeviceError);
    EXPECT_NE(IoErrorMessage([&] { failing.LockRecord(17, LockKind::Exclusive); }), "");
  }
  {
    RegisterFile timedOut(file);
    const InjectedFault fault(FileOperation::Lock, kLockHeldError);
    EXPECT_EQ(IoErrorMessage([&] { timedOut.LockRecord(17, LockKind::Exclusive, 0ms); }),
              kRecordBusyMessage);
  }
  RegisterFile next(file);
  EXPECT_EQ(IoErrorMessage([&] { next.LockRecord(17, LockKind::Exclusive, 50ms); }), "");
}

}  // namespace
}  // namespace ortan
