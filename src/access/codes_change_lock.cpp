#include "access/codes_change_lock.h"

#include <thread>
#include <utility>

#include "access/private_state.h"

namespace ortan {

namespace {

constexpr const char* kLockFile = "codes.lock";
// A holder keeps the lock for a read and a write of a small file.
constexpr std::chrono::milliseconds kRetry{10};

}  // namespace

CodesBusy::CodesBusy() : std::runtime_error("the codes file is being changed by another program") {}

std::optional<CodesChangeLock> CodesChangeLock::TryTake(const PrivateState& state) {
  // Only the state's owner may make or replace a file in its folder.
  OpenFile file = OpenFile::OpenOrCreate(state.folder() / kLockFile);
  if (!file.TryLock(0, 1, LockKind::Exclusive)) return std::nullopt;
  return CodesChangeLock(std::move(file));
}

CodesChangeLock CodesChangeLock::Take(const PrivateState& state,
                                      std::chrono::milliseconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (std::optional<CodesChangeLock> lock = TryTake(state)) return std::move(*lock);
    if (std::chrono::steady_clock::now() >= until) throw CodesBusy();
    std::this_thread::sleep_for(kRetry);
  }
}

}  // namespace ortan
