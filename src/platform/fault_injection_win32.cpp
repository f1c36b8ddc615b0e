#include <windows.h>

#include "platform/fault_diversion.h"
#include "platform/system_calls_win32.h"

namespace ortan {

const int kDiskFullError = ERROR_DISK_FULL;
const int kAccessDeniedError = ERROR_ACCESS_DENIED;
const int kDeviceError = ERROR_IO_DEVICE;
// TryLock takes this code as a range held elsewhere and returns false; the other codes above would
// make it throw.
const int kLockHeldError = ERROR_LOCK_VIOLATION;

namespace {

// The real calls, as the table held them before any fault.
const SystemCalls& RealCalls() {
  static const SystemCalls real = systemCalls;
  return real;
}

// Fails with `error` when it is not 0, as a Windows call does.
bool Failed(int error) {
  if (error == 0) return false;
  ::SetLastError(static_cast<DWORD>(error));
  return true;
}

BOOL WINAPI FaultyWriteFile(HANDLE file, LPCVOID data, DWORD size, LPDWORD written,
                            LPOVERLAPPED position) {
  // A refused write leaves *written as the caller set it and moves no bytes.
  if (Failed(InjectedError(FileOperation::Write))) return FALSE;
  return RealCalls().writeFile(file, data, size, written, position);
}

BOOL WINAPI FaultyFlushFileBuffers(HANDLE file) {
  if (Failed(InjectedError(FileOperation::Flush))) return FALSE;
  return RealCalls().flushFileBuffers(file);
}

BOOL WINAPI FaultyCloseHandle(HANDLE handle) {
  // Closed before the fault is asked, so the handle doesn't leak when failure is reported, and the
  // injected error is set last, where GetLastError() finds it.
  const BOOL result = RealCalls().closeHandle(handle);
  if (Failed(InjectedError(FileOperation::Close))) return FALSE;
  return result;
}

BOOL WINAPI FaultyMoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags) {
  if (Failed(InjectedError(FileOperation::Replace))) return FALSE;
  return RealCalls().moveFileEx(from, to, flags);
}

BOOL WINAPI FaultyLockFileEx(HANDLE file, DWORD flags, DWORD reserved, DWORD lengthLow,
                             DWORD lengthHigh, LPOVERLAPPED position) {
  if (Failed(InjectedError(FileOperation::Lock))) return FALSE;
  return RealCalls().lockFileEx(file, flags, reserved, lengthLow, lengthHigh, position);
}

}  // namespace

void DivertThroughFault(FileOperation operation, bool divert) {
  // Makes the saved copy before the switch changes anything.
  const SystemCalls& real = RealCalls();
  switch (operation) {
    case FileOperation::Write:
      systemCalls.writeFile = divert ? FaultyWriteFile : real.writeFile;
      break;
    case FileOperation::Flush:
      systemCalls.flushFileBuffers = divert ? FaultyFlushFileBuffers : real.flushFileBuffers;
      break;
    case FileOperation::Close:
      systemCalls.closeHandle = divert ? FaultyCloseHandle : real.closeHandle;
      break;
    case FileOperation::Replace:
      systemCalls.moveFileEx = divert ? FaultyMoveFileExW : real.moveFileEx;
      break;
    case FileOperation::Lock:
      systemCalls.lockFileEx = divert ? FaultyLockFileEx : real.lockFileEx;
      break;
  }
}

}  // namespace ortan
