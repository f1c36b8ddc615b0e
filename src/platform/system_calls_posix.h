#pragma once

#include <fcntl.h>
#include <sys/types.h>

namespace ortan {

// The system calls by which the file access writes, flushes, closes, replaces and locks. They are
// called through this table so that tests can make them fail (platform/fault_injection.h).
struct SystemCalls {
  ssize_t (*writeAt)(int fd, const void* data, size_t size, off_t offset);  // pwrite
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
  int (*setLock)(int fd, int command, struct flock* range);  // fcntl with F_SETLK or F_OFD_SETLK
};

extern SystemCalls systemCalls;

}  // namespace ortan
