#pragma once

namespace ortan {

// The steps of the file access that can fail after the data was handed over, and that tests can
// make fail: the platform code makes them through a table of the system's calls
// (system_calls_*.h), in which a fault puts a failing stand-in for as long as it lives.
enum class FileOperation { Write, Flush, Close, Replace, Lock };

// Error codes as this system gives them (errno on POSIX, GetLastError() on Windows).
extern const int kDiskFullError;      // IoError "Disk full"
extern const int kAccessDeniedError;  // IoError "File access denied"
extern const int kDeviceError;        // no message of its own: "I/O error N", N this code
extern const int kLockHeldError;      // another holder has the range: the lock is tried again

// While it lives, the `nth` call of `operation` counted from its making fails with `error`, as
// if the system had refused it. A failing close closes all the same, as the systems do; any
// other failing call does nothing. One fault per operation at a time, on one thread.
class InjectedFault {
 public:
  InjectedFault(FileOperation operation, int error, int nth = 1);
  ~InjectedFault();
  InjectedFault(const InjectedFault&) = delete;
  InjectedFault& operator=(const InjectedFault&) = delete;

  // Whether the failing call was made.
  bool happened() const;

 private:
  FileOperation operation_;
};

}  // namespace ortan
