#include "register/record_lock.h"

#include <thread>

namespace ortan {

namespace {
constexpr std::chrono::milliseconds kRetryInterval{10};
}  // namespace

IoError RecordBusy() {
  return LockViolation();
}

bool IsRecordBusy(const IoError& error) {
  return error.code() == kLockViolation;
}

void WaitForLock(const std::function<bool()>& tryLock, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!tryLock()) {
    if (std::chrono::steady_clock::now() >= deadline) throw RecordBusy();
    std::this_thread::sleep_for(kRetryInterval);
  }
}

void LockWaiting(OpenFile& file, std::uint64_t offset, std::uint64_t length, LockKind kind,
                 std::chrono::milliseconds timeout) {
  WaitForLock([&] { return file.TryLock(offset, length, kind); }, timeout);
}

}  // namespace ortan
