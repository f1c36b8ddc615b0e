#include <cerrno>

#include "platform/fault_diversion.h"
#include "platform/system_calls_posix.h"

namespace ortan {

const int kDiskFullError = ENOSPC;
const int kAccessDeniedError = EACCES;
const int kDeviceError = EIO;
const int kLockHeldError = EAGAIN;

namespace {

// The real calls, as the table held them before any fault.
const SystemCalls& RealCalls() {
  static const SystemCalls real = systemCalls;
  return real;
}

// Fails with `error` when it is not 0, as a system call does.
bool Failed(int error) {
  if (error == 0) return false;
  errno = error;
  return true;
}

ssize_t FaultyWriteAt(int fd, const void* data, size_t size, off_t offset) {
  if (Failed(InjectedError(FileOperation::Write))) return -1;
  return RealCalls().writeAt(fd, data, size, offset);
}

int FaultyFsync(int fd) {
  if (Failed(InjectedError(FileOperation::Flush))) return -1;
  return RealCalls().fsync(fd);
}

int FaultyClose(int fd) {
  // The real close comes first, so an injected failure leaks no descriptor, and its errno is set
  // last, replacing whatever the real close left there.
  const int result = RealCalls().close(fd);
  if (Failed(InjectedError(FileOperation::Close))) return -1;
  return result;
}

int FaultyRename(const char* from, const char* to) {
  if (Failed(InjectedError(FileOperation::Replace))) return -1;
  return RealCalls().rename(from, to);
}

int FaultySetLock(int fd, int command, struct flock* range) {
  if (Failed(InjectedError(FileOperation::Lock))) return -1;
  return RealCalls().setLock(fd, command, range);
}

}  // namespace

void DivertThroughFault(FileOperation operation, bool divert) {
  const SystemCalls& real = RealCalls();
  switch (operation) {
    case FileOperation::Write:
      systemCalls.writeAt = divert ? FaultyWriteAt : real.writeAt;
      break;
    case FileOperation::Flush:
      systemCalls.fsync = divert ? FaultyFsync : real.fsync;
      break;
    case FileOperation::Close:
      systemCalls.close = divert ? FaultyClose : real.close;
      break;
    case FileOperation::Replace:
      systemCalls.rename = divert ? FaultyRename : real.rename;
      break;
    case FileOperation::Lock:
      systemCalls.setLock = divert ? FaultySetLock : real.setLock;
      break;
  }
}

}  // namespace ortan
