#pragma once

#include <sys/types.h>

#include <chrono>

namespace ortan {

// Several lab PCs may check against one register on a shared drive. A check holds an exclusive
// lock on its record from the read to the write-back; a check-in holds a shared one for its read.
enum class LockKind { Shared, Exclusive };

// How long a check waits for another PC to finish with the same record.
inline constexpr std::chrono::milliseconds kLockTimeout{5000};

inline constexpr const char* kRecordBusyMessage =
    "Запись студента занята другой проверкой, повторите попытку";

// Locks bytes [offset, offset + length) of the open file `fd`, waiting at most `timeout`. The
// lock belongs to the open file and ends when it is closed. Throws IoError (kRecordBusyMessage
// when the time runs out).
void LockRange(int fd, off_t offset, off_t length, LockKind kind,
               std::chrono::milliseconds timeout);

}  // namespace ortan
