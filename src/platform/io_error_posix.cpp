/*
 * Sorts errno values into the program's own errors. Several values share one error, and only the
 * default case keeps the system's number.
 */
#include <cerrno>

#include "platform/io_error.h"

namespace ortan {

IoError IoErrorFromErrno(int error) {
  switch (error) {
    case ENOENT:
      return FileNotFound();
    case ENOTDIR:
      return PathNotFound();
    case EMFILE:
    case ENFILE:
      return TooManyOpenFiles();
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return FileAccessDenied();
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return DiskFull();
    default:
      return OtherIoError(error);
  }
}

}  // namespace ortan
