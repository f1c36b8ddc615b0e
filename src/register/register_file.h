#pragma once

#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/file_access.h"
#include "register/record_lock.h"
#include "register/student_rec.h"

namespace ortan {

inline constexpr const char* kRegisterFileName = "Spisok.dat";

// An open register file, never created, truncated or extended. The checker opens it for reading
// and writing even to read; the tool's inspections open it for reading only. Every step's failure
// throws IoError at once; a file that a failure left open is closed quietly.
class RegisterFile {
 public:
  explicit RegisterFile(const std::filesystem::path& path,
                        FileAccess access = FileAccess::ReadWrite);
  // A register file opened by the caller.
  explicit RegisterFile(OpenFile file);

  // Locks record r against other checkers until the file is closed; throws IoError with
  // kRecordBusyMessage when another one holds it longer than `timeout`.
  void LockRecord(int r, LockKind kind, std::chrono::milliseconds timeout = kLockTimeout);
  // Seeks to record r and reads it; a file too short for it fails with "Read beyond end of file".
  TStudentRec ReadStudentRec(int r);
  // Seeks to record r, writes it, flushes it to stable storage and closes the file.
  void WriteStudentRec(int r, const TStudentRec& rec);
  // The same without the close: the file and its record lock stay open.
  void StoreStudentRec(int r, const TStudentRec& rec);
  // The file's length in bytes.
  std::uint64_t Size();
  void Close();

 private:
  // Before the file, so that they pass on only after its close has ended its locks.
  std::vector<LockQueues::Turn> turns_;
  OpenFile file_;
};

}  // namespace ortan
