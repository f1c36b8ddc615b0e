/*
 * Reads and writes fixed-size records of an open file by number. Locks on records are held as
 * turns in this process's queues and last until the file is closed, so a caller locks, reads,
 * changes and writes back within one opening.
 */
#include "register/register_file.h"

#include "platform/io_error.h"

#include <utility>

namespace ortan {

namespace {
// Record 0 starts the file and record 2 lies at byte 222.
std::uint64_t RecordOffset(int r) {
  return static_cast<std::uint64_t>(r) * kRecordSize;
}
}  // namespace

RegisterFile::RegisterFile(const std::filesystem::path& path, FileAccess access)
    : file_(OpenFile::OpenExisting(path, access)) {}

RegisterFile::RegisterFile(OpenFile file) : file_(std::move(file)) {}

void RegisterFile::LockRecord(int r, LockKind kind, std::chrono::milliseconds timeout) {
  turns_.push_back(LockWaiting(file_, RecordOffset(r), kRecordSize, kind, timeout));
}

TStudentRec RegisterFile::ReadStudentRec(int r) {
  TStudentRec rec{};
  // A short read means the file ends before the record does; the half-filled record is not
  // returned.
  if (file_.ReadAt(RecordOffset(r), &rec, kRecordSize) < kRecordSize) throw ReadBeyondEndOfFile();
  return rec;
}

void RegisterFile::WriteStudentRec(int r, const TStudentRec& rec) {
  StoreStudentRec(r, rec);
  Close();
}

void RegisterFile::StoreStudentRec(int r, const TStudentRec& rec) {
  file_.WriteAt(RecordOffset(r), &rec, kRecordSize);
  file_.Flush();
}

std::uint64_t RegisterFile::Size() {
  return file_.Size();
}

void RegisterFile::Close() {
  const std::vector<LockQueues::Turn> turns = std::move(turns_);  // they end after the close
  turns_.clear();
  file_.Close();
}

}  // namespace ortan
