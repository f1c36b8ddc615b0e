#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/file_access.h"
#include "platform/io_error.h"
#include "register/lock_queues.h"

namespace ortan {

// Several lab PCs may check against one register on a shared drive. A check holds an exclusive
// lock on its record from the read to the write-back; a check-in and every read of the tool hold
// a shared one for their read.

// How long a check waits for another PC to finish with the same record.
inline constexpr std::chrono::milliseconds kLockTimeout{5000};

inline constexpr const char* kRecordBusyMessage = kLockViolationMessage;

// The error of a record that another PC held longer than the lock timeout, and whether an error
// is that one.
IoError RecordBusy();
bool IsRecordBusy(const IoError& error);

// Calls `tryLock` until it takes the lock, until `deadline` at most, soon again at first and
// then less often; throws RecordBusy() when the time runs out. `tryLock` returns false while
// another holder has the range and throws IoError for any other failure.
void WaitForLock(const std::function<bool()>& tryLock,
                 std::chrono::steady_clock::time_point deadline);

// Locks bytes [offset, offset + length) of `file`, waiting for another holder at most `timeout`:
// behind the threads of this process that came first (ProcessLockQueues()), then for other
// processes. The turn it returns is to end when the file's lock does: once the file is closed
// or the range unlocked.
[[nodiscard]] LockQueues::Turn LockWaiting(OpenFile& file, std::uint64_t offset,
                                           std::uint64_t length, LockKind kind,
                                           std::chrono::milliseconds timeout);

}  // namespace ortan
