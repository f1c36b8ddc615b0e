#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace ortan {

// The platform's file access, the same on every system: one implementation file per platform.
// Every failing step throws IoError with the run-time message of its cause.

enum class FileAccess { Read, ReadWrite };
// A shared lock keeps writers out, an exclusive one everybody else.
enum class LockKind { Shared, Exclusive };

// Which file an open file is, whatever the name or handle it was opened by: the device (volume)
// and the file's number on it.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  auto operator<=>(const FileIdentity&) const = default;
};

// The version of a file's content as the file system tells it: which file, its length and its
// last change. A file replaced or changed has another version.
struct FileVersion {
  FileIdentity identity;
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // in the system's units
  auto operator<=>(const FileVersion&) const = default;
};

// One open file. The destructor closes quietly a file that Close() did not.
class OpenFile {
 public:
  // Opens an existing file; never creates, truncates or extends it. Other processes (other lab
  // PCs) may have it open for reading and writing at the same time.
  static OpenFile OpenExisting(const std::filesystem::path& path, FileAccess access);
  // The same for a regular file only: a folder, a pipe or a device in its place is refused with
  // IsAFolder(), IsAPipe() or IsADevice(), without waiting for a pipe's other end.
  static OpenFile OpenRegular(const std::filesystem::path& path, FileAccess access);
  // OpenRegular for reading without following a link in the name's own place: a link there is
  // refused with IsALink(), as is what is not a regular file; nullopt when there is no file.
  static std::optional<OpenFile> OpenRegularIfAny(const std::filesystem::path& path);
  // Creates `path` for writing; nullopt when a file of that name exists already. `ownerOnly`:
  // mode 0600 from the moment it is there (on Windows the folder's access list counts).
  static std::optional<OpenFile> CreateNew(const std::filesystem::path& path,
                                           bool ownerOnly = false);
  // Opens `path` for reading and writing, creating it empty when there is none; shared with
  // other processes like OpenExisting.
  static OpenFile OpenOrCreate(const std::filesystem::path& path);
  // The same for a file that others may have replaced by a link to another: a symbolic link in
  // its place (on Windows any reparse point) is never followed and refused with IsALink(), a
  // second name of another file with HasOtherNames(), a folder, a pipe or a device as
  // OpenRegular refuses them, without opening or waiting on them.
  static OpenFile OpenOrCreateOwnFile(const std::filesystem::path& path);

  OpenFile(OpenFile&& other) noexcept;
  OpenFile& operator=(OpenFile&& other) noexcept;
  ~OpenFile();

  // Throws IsAFolder(), IsAPipe() or IsADevice() unless the open file is a regular file.
  void RequireRegular();
  // The file's length in bytes.
  std::uint64_t Size();
  // Reads `size` bytes at `offset`, or fewer when the file ends first; returns how many.
  std::size_t ReadAt(std::uint64_t offset, void* data, std::size_t size);
  // Writes all `size` bytes at `offset`.
  void WriteAt(std::uint64_t offset, const void* data, std::size_t size);
  // Locks bytes [offset, offset + length); false, at once, while another holder has them. The
  // lock belongs to this open file, also against other opens in the same process, and ends
  // when it is closed.
  bool TryLock(std::uint64_t offset, std::uint64_t length, LockKind kind);
  // Ends the lock on bytes [offset, offset + length) before the close; should that fail, the
  // close ends it.
  void Unlock(std::uint64_t offset, std::uint64_t length) noexcept;
  // Which file this is, for telling opens of one file by this process; asked of the system once.
  FileIdentity Identity();
  // Which file this is, with its length and last change.
  FileVersion Version();
  // Gives the file the permissions and, where this process may set it, the owner of
  // `existing`; nothing when there is no such file or a link is in its place (whose target is
  // not the file replaced). For a file that replaces another.
  void TakeAccessOf(const std::filesystem::path& existing);
  // Lets only the file's owner read and write it (mode 0600), for a file of secrets. On Windows
  // the file keeps the access list of its folder.
  void RestrictToOwner();
  // Puts what was written on stable storage. Threads of this process flushing the same file at
  // the same time share one flush when it started after their writes (FlushGroups).
  void Flush();
  // Closes the file; a failure of the close itself is reported too.
  void Close();

 private:
  using Handle = std::intptr_t;  // a file descriptor or a Windows HANDLE
  static constexpr Handle kClosed = -1;
  explicit OpenFile(Handle handle) : handle_(handle) {}
  Handle handle_ = kClosed;
  // An open file stays the file it is: its identity is kept once known (the lock queues and the
  // flush groups each ask for it).
  std::optional<FileIdentity> identity_;
};

// Puts the closed file `from` in the place of `to`, replacing it, in one step that is on stable
// storage when the call returns.
void MoveIntoPlace(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes a file if it can; for cleaning up after a failure, so it reports nothing.
void RemoveFileQuietly(const std::filesystem::path& path) noexcept;

// This process's number, for names that other processes do not use at the same time.
unsigned long CurrentProcessId();

}  // namespace ortan
