/*
 * Checks that the functions making an IoError give it the expected code and message, with
 * OtherIoError putting the number itself into the text, so that 1117 reads "I/O error 1117".
 */
#include "platform/io_error.h"

#include <gtest/gtest.h>

#include <string>

namespace ortan {
namespace {

TEST(IoError, EachCauseHasItsCodeAndMessage) {
  struct Case {
    IoError error;
    int code;
    std::string message;
  };
  const Case cases[] = {
      {FileNotFound(), 2, "File not found"},
      {PathNotFound(), 3, "Path not found"},
      {TooManyOpenFiles(), 4, "Too many open files"},
      {FileAccessDenied(), 5, "File access denied"},
      {LockViolation(), 33, "Запись студента занята другой проверкой, повторите попытку"},
      {ReadBeyondEndOfFile(), 100, "Read beyond end of file"},
      {DiskFull(), 101, "Disk full"},
      {OtherIoError(1117), 1117, "I/O error 1117"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.error.code(), c.code) << c.message;
    // Compared with a std::string, so the characters count and not the pointer.
    EXPECT_EQ(c.error.what(), c.message);
  }
}

}  // namespace
}  // namespace ortan
