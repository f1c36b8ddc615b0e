#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_access.h"
#include "platform/flush_groups.h"
#include "platform/io_error.h"
#include "platform/system_calls_posix.h"

namespace ortan {

namespace {

// Must directly follow the failing call, as any call in between may change errno.
[[noreturn]] void ThrowErrno() {
  throw IoErrorFromErrno(errno);
}

int Descriptor(std::intptr_t handle) {
  return static_cast<int>(handle);
}

// Open-file-description locks belong to the open file, not to the process, so two opens within
// one process exclude each other and closing another descriptor does not drop them. Where the
// system lacks them, classic process-owned record locks serve.
bool SetLock(int fd, struct flock& range) {
#ifdef F_OFD_SETLK
  if (systemCalls.setLock(fd, F_OFD_SETLK, &range) == 0) return true;
  // EINVAL is taken to mean that the kernel doesn't know this kind of lock; any other error is the
  // answer to the request, and errno is left for TryLock to judge.
  if (errno != EINVAL) return false;
  range.l_pid = 0;
#endif
  return systemCalls.setLock(fd, F_SETLK, &range) == 0;
}

// Makes a rename in `folder` durable.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) ThrowErrno();
  const int result = systemCalls.fsync(fd);
  // Kept aside because the close below may overwrite errno.
  const int error = errno;
  ::close(fd);
  if (result != 0) throw IoErrorFromErrno(error);
}

FileIdentity IdentityOf(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

// Ends the O_NONBLOCK with which a file was opened so as not to wait on a pipe or a device. It is
// the only status flag of these opens that F_SETFL changes, so clearing them all, without asking
// for them first, clears just it.
void EndNonblocking(int fd) {
  if (::fcntl(fd, F_SETFL, 0) != 0) ThrowErrno();
}

// Sockets count as pipes, and whatever is neither file, folder, pipe nor socket counts as a
// device.
void ThrowUnlessRegular(mode_t mode) {
  if (S_ISREG(mode)) return;
  if (S_ISDIR(mode)) throw IsAFolder();
  if (S_ISFIFO(mode) || S_ISSOCK(mode)) throw IsAPipe();
  throw IsADevice();
}

}  // namespace

OpenFile OpenFile::OpenRegular(const std::filesystem::path& path, FileAccess access) {
  // Told by its name first, a pipe or a device is never opened: opening a pipe waits for a
  // writer, and a device may act on being opened.
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) ThrowUnlessRegular(status.st_mode);
  const int mode = access == FileAccess::ReadWrite ? O_RDWR : O_RDONLY;
  const int fd = ::open(path.c_str(), mode | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) ThrowErrno();
  OpenFile file(fd);
  file.RequireRegular();  // the name may lead elsewhere by now
  EndNonblocking(fd);
  return file;
}

std::optional<OpenFile> OpenFile::OpenRegularIfAny(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return std::nullopt;
    ThrowErrno();
  }
  if (S_ISLNK(status.st_mode)) throw IsALink();
  ThrowUnlessRegular(status.st_mode);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0 && errno == ENOENT) return std::nullopt;
  if (fd < 0 && errno == ELOOP) throw IsALink();  // made a link since
  if (fd < 0) ThrowErrno();
  OpenFile file(fd);
  file.RequireRegular();
  EndNonblocking(fd);
  return file;
}

OpenFile OpenFile::OpenExisting(const std::filesystem::path& path, FileAccess access) {
  const int mode = access == FileAccess::ReadWrite ? O_RDWR : O_RDONLY;
  const int fd = ::open(path.c_str(), mode | O_CLOEXEC);
  if (fd < 0) ThrowErrno();
  return OpenFile(fd);
}

std::optional<OpenFile> OpenFile::CreateNew(const std::filesystem::path& path, bool ownerOnly) {
  const mode_t mode = ownerOnly ? S_IRUSR | S_IWUSR : 0666;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd >= 0) return OpenFile(fd);
  if (errno == EEXIST) return std::nullopt;
  ThrowErrno();
}

OpenFile OpenFile::OpenOrCreate(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) ThrowErrno();
  return OpenFile(fd);
}

OpenFile OpenFile::OpenOrCreateOwnFile(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0) {
    if (S_ISLNK(status.st_mode)) throw IsALink();
    ThrowUnlessRegular(status.st_mode);
  }
  const int fd =
      ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0 && errno == ELOOP) throw IsALink();  // the name was made a link since
  if (fd < 0) ThrowErrno();
  OpenFile file(fd);
  if (::fstat(fd, &status) != 0) ThrowErrno();
  ThrowUnlessRegular(status.st_mode);
  if (status.st_nlink > 1) throw HasOtherNames();
  file.identity_ = IdentityOf(status);
  EndNonblocking(fd);
  return file;
}

OpenFile::OpenFile(OpenFile&& other) noexcept : handle_(other.handle_), identity_(other.identity_) {
  other.handle_ = kClosed;
  other.identity_.reset();
}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
  if (this != &other) {
    if (handle_ != kClosed) ::close(Descriptor(handle_));
    handle_ = other.handle_;
    identity_ = other.identity_;
    other.handle_ = kClosed;
    other.identity_.reset();
  }
  return *this;
}

OpenFile::~OpenFile() {
  if (handle_ != kClosed) ::close(Descriptor(handle_));
}

void OpenFile::RequireRegular() {
  struct stat status {};
  if (::fstat(Descriptor(handle_), &status) != 0) ThrowErrno();
  ThrowUnlessRegular(status.st_mode);
  identity_ = IdentityOf(status);
}

std::uint64_t OpenFile::Size() {
  struct stat status {};
  if (::fstat(Descriptor(handle_), &status) != 0) ThrowErrno();
  return static_cast<std::uint64_t>(status.st_size);
}

// Positioned reads and writes: the file's own offset is never moved, so none has to be set first.
std::size_t OpenFile::ReadAt(std::uint64_t offset, void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got =
        ::pread(Descriptor(handle_), bytes + done, size - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowErrno();
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

void OpenFile::WriteAt(std::uint64_t offset, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t put = systemCalls.writeAt(Descriptor(handle_), bytes + done, size - done,
                                            static_cast<off_t>(offset + done));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) ThrowErrno();
    if (put == 0) throw DiskFull();
    done += static_cast<std::size_t>(put);
  }
}

bool OpenFile::TryLock(std::uint64_t offset, std::uint64_t length, LockKind kind) {
  struct flock range {};
  range.l_type = kind == LockKind::Exclusive ? F_WRLCK : F_RDLCK;
  range.l_whence = SEEK_SET;
  range.l_start = static_cast<off_t>(offset);
  // To fcntl a length of 0 means everything from the offset on, however far the file grows.
  range.l_len = static_cast<off_t>(length);
  if (SetLock(Descriptor(handle_), range)) return true;
  // These mean that the lock wasn't obtained this time, EINTR included, so the caller may try
  // again; other errors are real failures.
  if (errno != EAGAIN && errno != EACCES && errno != EINTR) ThrowErrno();
  return false;
}

void OpenFile::Unlock(std::uint64_t offset, std::uint64_t length) noexcept {
  struct flock range {};
  range.l_type = F_UNLCK;
  range.l_whence = SEEK_SET;
  range.l_start = static_cast<off_t>(offset);
  range.l_len = static_cast<off_t>(length);
#ifdef F_OFD_SETLK
  // Goes on to the process-owned lock only on EINVAL, the same test by which SetLock chose the
  // kind of lock.
  if (::fcntl(Descriptor(handle_), F_OFD_SETLK, &range) == 0 || errno != EINVAL) return;
  range.l_pid = 0;
#endif
  ::fcntl(Descriptor(handle_), F_SETLK, &range);
}

FileIdentity OpenFile::Identity() {
  if (identity_) return *identity_;
  struct stat status {};
  if (::fstat(Descriptor(handle_), &status) != 0) ThrowErrno();
  identity_ = IdentityOf(status);
  return *identity_;
}

FileVersion OpenFile::Version() {
  struct stat status {};
  if (::fstat(Descriptor(handle_), &status) != 0) ThrowErrno();
  return {IdentityOf(status), static_cast<std::uint64_t>(status.st_size),
          std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
}

void OpenFile::TakeAccessOf(const std::filesystem::path& existing) {
  struct stat status {};
  if (::lstat(existing.c_str(), &status) != 0 || S_ISLNK(status.st_mode)) return;
  const int fd = Descriptor(handle_);
  if (::fchmod(fd, status.st_mode & 0777) != 0) ThrowErrno();
  // Only a privileged process may give a file away; others keep what they may: the group, if
  // they belong to it.
  if (::fchown(fd, status.st_uid, status.st_gid) == 0) return;
  if (::fchown(fd, static_cast<uid_t>(-1), status.st_gid) == 0) return;
  // Neither: the file stays this process's own, with the permissions it was given.
}

void OpenFile::RestrictToOwner() {
  if (::fchmod(Descriptor(handle_), S_IRUSR | S_IWUSR) != 0) ThrowErrno();
}

void OpenFile::Flush() {
  const int fd = Descriptor(handle_);
  FlushGroups& groups = ProcessFlushGroups();
  // The ticket is taken once this thread's writes are done. The error travels as a number because
  // errno belongs to the thread that ran fsync, which may be another one when a flush is shared.
  const int error = groups.Flush(groups.TakeTicket(Identity()),
                                 [fd] { return systemCalls.fsync(fd) == 0 ? 0 : errno; });
  if (error != 0) throw IoErrorFromErrno(error);
}

void OpenFile::Close() {
  if (handle_ == kClosed) return;
  const int fd = Descriptor(handle_);
  handle_ = kClosed;
  identity_.reset();
  if (systemCalls.close(fd) != 0) ThrowErrno();
}

void MoveIntoPlace(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Both names must be on one file system, or rename fails. If the folder's sync below fails, the
  // exception comes after the file has already been replaced.
  if (systemCalls.rename(from.c_str(), to.c_str()) != 0) ThrowErrno();
  const std::filesystem::path folder = to.parent_path();
  // A bare name such as "a.dat" has an empty parent, which stands for the current folder.
  SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
}

void RemoveFileQuietly(const std::filesystem::path& path) noexcept {
  ::unlink(path.c_str());
}

unsigned long CurrentProcessId() {
  return static_cast<unsigned long>(::getpid());
}

}  // namespace ortan
