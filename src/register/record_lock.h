#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/file_access.h"
#include "platform/io_error.h"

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

// Calls `tryLock` until it takes the lock, waiting at most `timeout`; throws RecordBusy() when
// the time runs out. `tryLock` returns false while another holder has the range and throws
// IoError for any other failure.
void WaitForLock(const std::function<bool()>& tryLock, std::chrono::milliseconds timeout);

// Locks bytes [offset, offset + length) of `file`, waiting for another holder at most `timeout`.
void LockWaiting(OpenFile& file, std::uint64_t offset, std::uint64_t length, LockKind kind,
                 std::chrono::milliseconds timeout);

}  // namespace ortan
