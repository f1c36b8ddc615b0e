#include "register/record_lock.h"

#include <fcntl.h>

#include <cerrno>
#include <thread>

#include "register/io_error.h"

namespace ortan {

namespace {

constexpr int kLockViolation = 33;
constexpr std::chrono::milliseconds kRetryInterval{10};

// Open-file-description locks belong to the open file, not to the process, so two opens within
// one process exclude each other and closing another descriptor does not drop them. Where the
// system lacks them, classic process-owned record locks serve.
bool TryLock(int fd, struct flock& range) {
#ifdef F_OFD_SETLK
  if (::fcntl(fd, F_OFD_SETLK, &range) == 0) return true;
  if (errno != EINVAL) return false;
  range.l_pid = 0;
#endif
  return ::fcntl(fd, F_SETLK, &range) == 0;
}

}  // namespace

void LockRange(int fd, off_t offset, off_t length, LockKind kind,
               std::chrono::milliseconds timeout) {
  struct flock range {};
  range.l_type = kind == LockKind::Exclusive ? F_WRLCK : F_RDLCK;
  range.l_whence = SEEK_SET;
  range.l_start = offset;
  range.l_len = length;

  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!TryLock(fd, range)) {
    if (errno != EAGAIN && errno != EACCES && errno != EINTR) throw IoErrorFromErrno(errno);
    if (std::chrono::steady_clock::now() >= deadline) {
      throw IoError(kLockViolation, kRecordBusyMessage);
    }
    std::this_thread::sleep_for(kRetryInterval);
  }
}

}  // namespace ortan
