/*
 * Sorts GetLastError values into the program's own errors, several sharing one. Values not listed
 * keep their Windows number, in code() and in the message.
 */
#include <windows.h>

#include "platform/io_error.h"

namespace ortan {

IoError IoErrorFromWin32(unsigned long error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
      return FileNotFound();
    case ERROR_PATH_NOT_FOUND:
      return PathNotFound();
    case ERROR_TOO_MANY_OPEN_FILES:
      return TooManyOpenFiles();
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return FileAccessDenied();
    case ERROR_HANDLE_EOF:
      return ReadBeyondEndOfFile();
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return DiskFull();
    // The resulting IoError carries kLockViolation, 33, which is also the Windows number.
    case ERROR_LOCK_VIOLATION:  // a read or write of a record that another PC holds
      return LockViolation();
    default:
      return OtherIoError(static_cast<int>(error));
  }
}

}  // namespace ortan
