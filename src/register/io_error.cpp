/*
 * Turns errno values into IoErrors with the run-time library's numbers and messages. Several
 * causes share one number, so for those the errno itself is not kept.
 */
#include "register/io_error.h"

#include <cerrno>

namespace ortan {

namespace {
// The run-time library's error numbers for the causes that have a message of their own.
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kFileAccessDenied = 5;
constexpr int kReadBeyondEndOfFile = 100;
constexpr int kDiskFull = 101;
}  // namespace

IoError IoErrorFromErrno(int error) {
  switch (error) {
    case ENOENT:
      return IoError(kFileNotFound, "File not found");
    case ENOTDIR:
      return IoError(kPathNotFound, "Path not found");
    case EMFILE:
    case ENFILE:
      return IoError(kTooManyOpenFiles, "Too many open files");
    // A read-only file system, a directory in the file's place and a program file in use also
    // count as refused access.
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return IoError(kFileAccessDenied, "File access denied");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return IoError(kDiskFull, "Disk full");
    // An errno without a case keeps its own number: 110 reads "I/O error 110".
    default:
      return IoError(error, "I/O error " + std::to_string(error));
  }
}

IoError ReadBeyondEndOfFile() { return IoError(kReadBeyondEndOfFile, "Read beyond end of file"); }

IoError DiskFull() { return IoError(kDiskFull, "Disk full"); }

}  // namespace ortan
