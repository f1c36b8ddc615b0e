/*
 * Queues threads that want the same LockedRange and grants turns in order of arrival: readers
 * share, a writer holds alone. WaitForTurn sleeps until GrantTurns marks its waiter, and the
 * Turn's destructor passes the range on. mutex_ guards the map and each queue's mutex its own
 * state; the two are not held together.
 */
#include "register/lock_queues.h"

#include <condition_variable>
#include <list>
#include <utility>

namespace ortan {

namespace {
struct Waiter {
  explicit Waiter(LockKind wanted) : kind(wanted) {}
  LockKind kind;
  bool granted = false;
  std::condition_variable turn;
};
}  // namespace

struct LockQueues::Queue {
  std::mutex mutex;
  std::list<Waiter*> waiting;  // oldest first
  int readers = 0;             // holding turns
  bool writer = false;

  // Gives the turn to the waiters at the front that may hold the range along with the holders.
  void GrantTurns() {
    while (!waiting.empty() && !writer) {
      Waiter& next = *waiting.front();
      if (next.kind == LockKind::Exclusive) {
        // The writer stays in front, so readers that come later cannot overtake it.
        if (readers > 0) return;
        writer = true;
      } else {
        ++readers;
      }
      next.granted = true;
      // Notified under the mutex, because the waiter lives on its thread's stack and may vanish
      // once that thread runs on.
      next.turn.notify_one();
      waiting.pop_front();
    }
  }
};

std::optional<LockQueues::Turn> LockQueues::WaitForTurn(
    const LockedRange& range, LockKind kind, std::chrono::steady_clock::time_point deadline) {
  std::shared_ptr<Queue> queue;
  {
    const std::lock_guard lock(mutex_);
    queue = queues_[range].lock();
    if (!queue) {
      // Sweeps out queues that no waiter or turn keeps alive, including the empty entry the lookup
      // above may have made.
      std::erase_if(queues_, [](const auto& entry) { return entry.second.expired(); });
      queue = std::make_shared<Queue>();
      queues_[range] = queue;
    }
  }
  std::unique_lock lock(queue->mutex);
  Waiter waiter(kind);
  queue->waiting.push_back(&waiter);
  queue->GrantTurns();
  if (!waiter.turn.wait_until(lock, deadline, [&] { return waiter.granted; })) {
    // The list must drop this pointer before the waiter goes out of scope.
    queue->waiting.remove(&waiter);
    queue->GrantTurns();  // those behind a writer that gave up may go on
    return std::nullopt;
  }
  return Turn(std::move(queue), kind);
}

LockQueues::Turn::~Turn() {
  if (!queue_) return;
  const std::lock_guard lock(queue_->mutex);
  if (kind_ == LockKind::Exclusive) {
    queue_->writer = false;
  } else {
    --queue_->readers;
  }
  queue_->GrantTurns();
}

LockQueues& ProcessLockQueues() {
  static LockQueues queues;
  return queues;
}

}  // namespace ortan
