#pragma once

#include <chrono>
#include <filesystem>

#include "platform/file_access.h"
#include "register/record_lock.h"
#include "register/student_rec.h"

namespace ortan {

inline constexpr const char* kRegisterFileName = "Spisok.dat";

// An open register file. It is opened for reading and writing even to read, and is never
// created, truncated or extended. Every step's failure throws IoError at once; a file that a
// failure left open is closed quietly.
class RegisterFile {
 public:
  explicit RegisterFile(const std::filesystem::path& path);

  // Locks record r against other checkers until the file is closed; throws IoError with
  // kRecordBusyMessage when another one holds it longer than `timeout`.
  void LockRecord(int r, LockKind kind, std::chrono::milliseconds timeout = kLockTimeout);
  // Seeks to record r and reads it; a file too short for it fails with "Read beyond end of file".
  TStudentRec ReadStudentRec(int r);
  // Seeks to record r, writes it, flushes it to stable storage and closes the file.
  void WriteStudentRec(int r, const TStudentRec& rec);
  void Close();

 private:
  OpenFile file_;
};

}  // namespace ortan
