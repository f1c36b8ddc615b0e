/*
 * Checks how FlushGroups lets callers that wrote to the same file share one flush. A caller takes
 * a ticket after its writes, then passes it to Flush with a function that does the flushing and
 * returns an error code, 0 for success. Flush either runs that function or waits for a run that
 * covers the ticket, and returns the code of that run. The tests that drive FlushGroups directly
 * count the runs, and HeldFlush keeps one run open so that others overlap it; the last test goes
 * through OpenFile instead.
 */
#include "platform/flush_groups.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/fault_injection.h"
#include "platform/file_access.h"
#include "support/io_error_message.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

constexpr FileIdentity kFile{1, 2};

// A first flush held up until the test lets it end; meanwhile `tickets` are taken, whose writes
// it may have missed.
struct HeldFlush {
  // Returns only once the flush function is running, so a ticket taken afterwards is later than
  // the start of that flush.
  explicit HeldFlush(FlushGroups& groups) {
    first = std::async(std::launch::async, [&groups, this] {
      return groups.Flush(groups.TakeTicket(kFile), [this] {
        started.set_value();
        end.get_future().wait();
        return 0;
      });
    });
    started.get_future().wait();
  }
  // Both promises are declared before `first` so that they outlive it: a future from std::async
  // waits for its thread when destroyed, and the thread still uses them. `end` must be set before
  // the object dies, or that wait never ends.
  std::promise<void> started;
  std::promise<void> end;
  std::future<int> first;
};

TEST(FlushGroups, WritesDoneDuringAFlushShareTheNextAndEachGetsItsResult) {
  struct Case {
    int error;  // of the second flush
  };
  for (const Case c : {Case{0}, Case{5}}) {
    FlushGroups groups;
    HeldFlush held(groups);
    constexpr int kThreads = 20;
    std::vector<FlushGroups::Ticket> tickets;
    // All taken while the held flush runs, so it covers none of them and one more flush is owed.
    for (int t = 0; t < kThreads; ++t) tickets.push_back(groups.TakeTicket(kFile));
    std::atomic<int> flushes = 0;
    std::vector<std::future<int>> results;
    for (const FlushGroups::Ticket& ticket : tickets) {
      // The lambda refers to the ticket inside the vector, which no longer grows, so the reference
      // stays good.
      results.push_back(std::async(std::launch::async, [&] {
        return groups.Flush(ticket, [&] {
          ++flushes;
          return c.error;
        });
      }));
    }
    held.end.set_value();
    EXPECT_EQ(held.first.get(), 0);
    for (std::future<int>& result : results) EXPECT_EQ(result.get(), c.error);
    EXPECT_EQ(flushes, 1);  // one flush for all twenty
  }
}

TEST(FlushGroups, AFlushCoversOnlyItsOwnFile) {
  FlushGroups groups;
  HeldFlush held(groups);
  int flushes = 0;
  // `end` is set only after this call, so the test would hang if one file's flush waited for
  // another's.
  EXPECT_EQ(groups.Flush(groups.TakeTicket({1, 3}),
                         [&] {
                           ++flushes;
                           return 0;
                         }),
            0);
  EXPECT_EQ(flushes, 1);
  held.end.set_value();
}

TEST(FlushGroups, AFlushAfterTheOthersEndedRunsAgain) {
  FlushGroups groups;
  int flushes = 0;
  for (int i = 0; i < 3; ++i) {
    // Each ticket is taken after the previous flush has ended, so no finished run can cover it:
    // three rounds, three runs.
    EXPECT_EQ(groups.Flush(groups.TakeTicket(kFile),
                           [&] {
                             ++flushes;
                             return 0;
                           }),
              0);
  }
  EXPECT_EQ(flushes, 3);
}

// Threads of one process writing to one file, each through an open of its own: each one's flush
// comes back, and a failed flush reaches the threads it covered, one at least.
TEST(FlushGroups, OpenFilesOfOneFileFlushTogether) {
  const ScratchDir dir;
  const auto path = dir / "file";
  OpenFile::OpenOrCreate(path).Close();
  constexpr int kThreads = 16;
  for (const bool fail : {false, true}) {
    std::vector<std::string> errors(kThreads);
    {
      std::optional<InjectedFault> fault;
      if (fail) fault.emplace(FileOperation::Flush, kDeviceError);
      std::vector<std::thread> threads;
      for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
          // Each thread writes only its own element of a vector sized beforehand, so no lock is
          // needed.
          errors[static_cast<std::size_t>(t)] = IoErrorMessage([&] {
            OpenFile file = OpenFile::OpenExisting(path, FileAccess::ReadWrite);
            file.WriteAt(static_cast<std::uint64_t>(t), "x", 1);
            file.Flush();
            file.Close();
          });
        });
      }
      for (std::thread& thread : threads) thread.join();
      EXPECT_EQ(fault && fault->happened(), fail);
    }
    // How many threads share the failed flush depends on their timing, so the count may be
    // anything from 1 to 16.
    int failed = 0;
    for (const std::string& error : errors) {
      if (error.empty()) continue;
      EXPECT_EQ(error, "I/O error " + std::to_string(kDeviceError));
      ++failed;
    }
    EXPECT_EQ(failed > 0, fail);
    // The threads wrote at offsets 0 to 15, and a failed flush takes no written byte away.
    EXPECT_EQ(OpenFile::OpenExisting(path, FileAccess::Read).Size(), std::uint64_t{kThreads});
  }
}

}  // namespace
}  // namespace ortan
