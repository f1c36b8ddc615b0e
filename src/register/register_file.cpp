#include "register/register_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "register/io_error.h"

namespace ortan {

namespace {
off_t RecordOffset(int r) {
  return static_cast<off_t>(r) * static_cast<off_t>(kRecordSize);
}
}  // namespace

RegisterFile::RegisterFile(const std::filesystem::path& path) {
  fd_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd_ < 0) throw IoErrorFromErrno(errno);
}

RegisterFile::~RegisterFile() {
  if (fd_ >= 0) ::close(fd_);
}

void RegisterFile::LockRecord(int r, LockKind kind, std::chrono::milliseconds timeout) {
  LockRange(fd_, RecordOffset(r), static_cast<off_t>(kRecordSize), kind, timeout);
}

TStudentRec RegisterFile::ReadStudentRec(int r) {
  if (::lseek(fd_, RecordOffset(r), SEEK_SET) < 0) throw IoErrorFromErrno(errno);
  TStudentRec rec{};
  auto* bytes = reinterpret_cast<char*>(&rec);
  std::size_t done = 0;
  while (done < kRecordSize) {
    const ssize_t got = ::read(fd_, bytes + done, kRecordSize - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw IoErrorFromErrno(errno);
    if (got == 0) throw ReadBeyondEndOfFile();
    done += static_cast<std::size_t>(got);
  }
  return rec;
}

void RegisterFile::WriteStudentRec(int r, const TStudentRec& rec) {
  if (::lseek(fd_, RecordOffset(r), SEEK_SET) < 0) throw IoErrorFromErrno(errno);
  const auto* bytes = reinterpret_cast<const char*>(&rec);
  std::size_t done = 0;
  while (done < kRecordSize) {
    const ssize_t put = ::write(fd_, bytes + done, kRecordSize - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) throw IoErrorFromErrno(errno);
    if (put == 0) throw DiskFull();
    done += static_cast<std::size_t>(put);
  }
  if (::fsync(fd_) != 0) throw IoErrorFromErrno(errno);
  Close();
}

void RegisterFile::Close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throw IoErrorFromErrno(errno);
}

}  // namespace ortan
