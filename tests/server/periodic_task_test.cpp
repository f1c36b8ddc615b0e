#include "server/kept/periodic_task.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace ortan {
namespace {

TEST(PeriodicTask, RunsAgainAndAgainUntilDestroyed) {
  std::mutex mutex;
  std::condition_variable ran;
  int runs = 0;
  const PeriodicTask task(std::chrono::milliseconds(1), [&] {
    const std::lock_guard lock(mutex);
    ++runs;
    ran.notify_all();
  });
  std::unique_lock lock(mutex);
  EXPECT_TRUE(ran.wait_for(lock, std::chrono::seconds(60), [&] { return runs >= 3; }));
  // Destroyed first, the task waits for a run in progress, which still finds `runs` there.
}

// Waiting out the hour would hang the test past its time-out.
TEST(PeriodicTask, StopsAtOnceRatherThanAtTheEndOfItsPeriod) {
  const PeriodicTask task(std::chrono::hours(1), [] { ADD_FAILURE() << "ran before its hour"; });
}

}  // namespace
}  // namespace ortan
