/*
 * Builds the IoError for each known cause, pairing a fixed number with the message the user sees,
 * so that code which throws names the cause and not the number. OtherIoError serves the rest.
 */
#include "platform/io_error.h"

namespace ortan {

IoError FileNotFound() {
  return IoError(2, "File not found");
}

IoError PathNotFound() {
  return IoError(3, "Path not found");
}

IoError TooManyOpenFiles() {
  return IoError(4, "Too many open files");
}

IoError FileAccessDenied() {
  return IoError(5, "File access denied");
}

IoError ReadBeyondEndOfFile() {
  return IoError(100, "Read beyond end of file");
}

IoError DiskFull() {
  return IoError(101, "Disk full");
}

IoError LockViolation() {
  return IoError(kLockViolation, kLockViolationMessage);
}

// The numbers of causes that the run-time library has none for, beyond its own.
IoError IsAFolder() {
  return IoError(150, "Is a folder, not a file");
}

IoError IsAPipe() {
  return IoError(151, "Is a pipe, not a file");
}

IoError IsADevice() {
  return IoError(152, "Is a device, not a file");
}

IoError IsALink() {
  return IoError(153, "Is a link, not a file");
}

IoError HasOtherNames() {
  return IoError(154, "Has other names, not a file of its own");
}

// The number is kept as the code and also put in the text: 1450 reads "I/O error 1450".
IoError OtherIoError(int code) {
  return IoError(code, "I/O error " + std::to_string(code));
}

}  // namespace ortan
