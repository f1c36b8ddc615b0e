#pragma once

#include <stdexcept>
#include <string>

namespace ortan {

// A failed step of file input/output, carrying the run-time message shown to the user:
// "File not found", "Path not found", "File access denied", "Read beyond end of file",
// "Disk full", the lock violation's, or "I/O error N" for causes without a message of their own.
class IoError : public std::runtime_error {
 public:
  IoError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// The causes that have a message of their own, with the run-time library's error numbers.
IoError FileNotFound();
IoError PathNotFound();
IoError TooManyOpenFiles();
IoError FileAccessDenied();
// A read that returned fewer bytes than a whole record.
IoError ReadBeyondEndOfFile();
// A write that stored fewer bytes than it was given without a reason of its own.
IoError DiskFull();
// Bytes that another process holds locked. The program locks nothing but register records, so
// the message tells of a record that another lab PC is checking.
inline constexpr int kLockViolation = 33;
inline constexpr const char* kLockViolationMessage =
    "Запись студента занята другой проверкой, повторите попытку";
IoError LockViolation();
// Any other cause: "I/O error N" with the system's error number.
IoError OtherIoError(int code);
// What is in a file's place is not a file.
IoError IsAFolder();
IoError IsAPipe();
IoError IsADevice();
// A symbolic link (on Windows any reparse point) in the place of a file that is never reached
// through one.
IoError IsALink();
// A file that has other names beside this one (hard links), and may be another file's content.
IoError HasOtherNames();

#ifdef _WIN32
// The error for a failed Windows call, from its GetLastError value.
IoError IoErrorFromWin32(unsigned long error);
#else
// The error for a failed system call, from its errno value.
IoError IoErrorFromErrno(int error);
#endif

}  // namespace ortan
