#include "platform/system_calls_posix.h"

#include <unistd.h>

#include <cstdio>

namespace ortan {

namespace {

// fcntl takes its argument as "...", which a table entry cannot point to.
int SetLock(int fd, int command, struct flock* range) {
  return ::fcntl(fd, command, range);
}

}  // namespace

SystemCalls systemCalls = {::pwrite, ::fsync, ::close, std::rename, SetLock};

}  // namespace ortan
