#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/file_access.h"

namespace ortan {

// A locked byte range of a file.
struct LockedRange {
  FileIdentity file;
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
  auto operator<=>(const LockedRange&) const = default;
};

// Threads of this process that want the same range wait in memory, first come first served,
// readers of a range together; only those whose turn it is try the file's lock, which other
// processes hold too. Without it they would all poll the file's lock, and a thread that had
// waited long could lose again and again to newcomers.
class LockQueues {
 public:
  class Turn;

  // Waits until it is this thread's turn to lock `range` as `kind`; nullopt once `deadline`
  // passes first.
  std::optional<Turn> WaitForTurn(const LockedRange& range, LockKind kind,
                                  std::chrono::steady_clock::time_point deadline);

 private:
  struct Queue;
  std::mutex mutex_;
  std::map<LockedRange, std::weak_ptr<Queue>> queues_;
};

// A thread's turn at a range; it passes to the next in the queue when destroyed, which is to be
// when the file's lock has ended (or was never taken).
class LockQueues::Turn {
 public:
  Turn(Turn&& other) noexcept = default;
  Turn& operator=(Turn&& other) = delete;
  ~Turn();

 private:
  friend class LockQueues;
  Turn(std::shared_ptr<Queue> queue, LockKind kind) : queue_(std::move(queue)), kind_(kind) {}
  std::shared_ptr<Queue> queue_;  // empty once moved from
  LockKind kind_;
};

// The queues of this process's record and journal locks.
LockQueues& ProcessLockQueues();

}  // namespace ortan
