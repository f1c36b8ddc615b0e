/*
 * Runs a task repeatedly on its own thread, waiting a full period before the first run and after
 * each one.
 */
#include "server/kept/periodic_task.h"

#include <utility>

namespace ortan {

PeriodicTask::PeriodicTask(std::chrono::milliseconds period, std::function<void()> task)
    : thread_([this, period, task = std::move(task)](std::stop_token stop) {
        std::unique_lock lock(mutex_);
        for (;;) {
          // Wakes early only to stop.
          wake_.wait_for(lock, stop, period, [] { return false; });
          if (stop.stop_requested()) return;
          // The mutex only serves the wait and is not held while the task runs.
          lock.unlock();
          task();
          lock.lock();
        }
      }) {}

}  // namespace ortan
