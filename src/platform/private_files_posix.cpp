/*
 * Prepares a folder that only its owner may write to, reads a file only if nobody else has any
 * access to it, and creates such a file complete or not at all. Reading opens the file first and
 * then judges the descriptor, so the checks and the bytes concern the same file. System failures
 * without a meaning of their own here go through ThrowErrno.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io_error.h"
#include "platform/private_files.h"
#include "platform/temporary_file.h"

namespace ortan {

namespace {

// Must directly follow the failed call, before another one can overwrite errno.
[[noreturn]] void ThrowErrno() {
  throw IoErrorFromErrno(errno);
}

// Closes a descriptor however the reading ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { ::close(fd_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

 private:
  int fd_;
};

}  // namespace

void RequirePrivateFolder(const std::filesystem::path& folder) {
  // EEXIST is no failure: whatever already holds the name is judged by the checks below.
  if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) ThrowErrno();
  struct stat status {};
  // lstat looks at the name itself; stat would follow a link, and the next check could not see it.
  if (::lstat(folder.c_str(), &status) != 0) ThrowErrno();
  if (S_ISLNK(status.st_mode)) throw NotPrivate(folder, PrivacyFault::Link);
  if (!S_ISDIR(status.st_mode)) throw NotPrivate(folder, PrivacyFault::NotAFolder);
  if (status.st_uid != ::geteuid()) throw NotPrivate(folder, PrivacyFault::OtherOwner);
  // Others may still read: 0755 passes, 0775 is refused for the group's write bit.
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    throw NotPrivate(folder, PrivacyFault::OthersMayWrite);
  }
}

std::optional<std::string> ReadPrivateFile(const std::filesystem::path& file) {
  // Not blocking: a pipe in the file's place is refused rather than waited on.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0 && errno == ENOENT) return std::nullopt;
  if (fd < 0 && errno == ELOOP) throw NotPrivate(file, PrivacyFault::Link);
  if (fd < 0) ThrowErrno();
  const Descriptor closing(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0) ThrowErrno();
  if (!S_ISREG(status.st_mode)) throw NotPrivate(file, PrivacyFault::NotAFile);
  if (status.st_uid != ::geteuid()) throw NotPrivate(file, PrivacyFault::OtherOwner);
  // Stricter than for the folder: 0600 passes, 0640 is refused.
  if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    throw NotPrivate(file, PrivacyFault::OthersMayRead);
  }
  std::string content;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // A signal came before any byte was read; nothing is lost by asking again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowErrno();
    if (got == 0) return content;
    content.append(buffer, static_cast<std::size_t>(got));
  }
}

// False means the name was taken, and that file stays as it was. The temporary's destructor
// removes its own name either way; after a successful link the content lives on under `file`.
bool CreatePrivateFile(const std::filesystem::path& file, std::string_view bytes) {
  TemporaryFile temporary(file, ReplacementAccess::OwnerOnly);
  temporary.file().WriteAt(0, bytes.data(), bytes.size());
  temporary.file().Flush();
  // A hard link to the complete file takes the name only while no file has it.
  if (::link(temporary.path().c_str(), file.c_str()) == 0) return true;
  if (errno == EEXIST) return false;
  ThrowErrno();
}

}  // namespace ortan
