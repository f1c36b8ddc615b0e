#pragma once

#include <windows.h>

namespace ortan {

// The Windows calls by which the file access writes, flushes, closes, replaces and locks. They
// are called through this table so that tests can make them fail (platform/fault_injection.h).
struct SystemCalls {
  decltype(&::WriteFile) writeFile;
  decltype(&::FlushFileBuffers) flushFileBuffers;
  decltype(&::CloseHandle) closeHandle;
  decltype(&::MoveFileExW) moveFileEx;
  decltype(&::LockFileEx) lockFileEx;
};

extern SystemCalls systemCalls;

}  // namespace ortan
