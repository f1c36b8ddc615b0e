/*
 * Takes a lock on a byte range within a time limit. A caller first waits in memory behind this
 * process's own threads and then polls the file's lock, which other processes hold too, and one
 * deadline covers both waits. When either runs out the same busy error is thrown, told from other
 * failures by its code.
 */
#include "register/record_lock.h"

#include <algorithm>
#include <thread>

namespace ortan {

namespace {
// Another process's lock is tried again after the first interval, then after twice as long each
// time, up to the last.
constexpr std::chrono::milliseconds kFirstRetryInterval{1};
constexpr std::chrono::milliseconds kLastRetryInterval{10};
}  // namespace

IoError RecordBusy() {
  return LockViolation();
}

bool IsRecordBusy(const IoError& error) {
  return error.code() == kLockViolation;
}

void WaitForLock(const std::function<bool()>& tryLock,
                 std::chrono::steady_clock::time_point deadline) {
  std::chrono::milliseconds interval = kFirstRetryInterval;
  while (!tryLock()) {
    // The clock is read only after a failed try, so even a deadline already passed allows one
    // attempt.
    if (std::chrono::steady_clock::now() >= deadline) throw RecordBusy();
    std::this_thread::sleep_for(interval);
    // The pauses run 1, 2, 4, 8 and then 10 ms.
    interval = std::min(interval * 2, kLastRetryInterval);
  }
}

LockQueues::Turn LockWaiting(OpenFile& file, std::uint64_t offset, std::uint64_t length,
                             LockKind kind, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::optional<LockQueues::Turn> turn =
      ProcessLockQueues().WaitForTurn({file.Identity(), offset, length}, kind, deadline);
  if (!turn) throw RecordBusy();
  WaitForLock([&] { return file.TryLock(offset, length, kind); }, deadline);
  return std::move(*turn);
}

}  // namespace ortan
