/*
 * Implements OpenFile over Win32 handles. The opening functions turn a path into an owned handle;
 * a refusal or failure becomes an IoError, and the optional-returning ones give an empty result
 * for the one outcome they expect. Reads, writes and locks each carry their own offset, so no
 * caller has to set a file position first. The file's identity is cached in the object, and Flush
 * uses it to share flushes with other handles of the same file. A closed or moved-from object
 * holds kClosed, which is tested before a handle is closed.
 */
#include <windows.h>

#include <algorithm>

#include "platform/file_access.h"
#include "platform/flush_groups.h"
#include "platform/io_error.h"
#include "platform/system_calls_win32.h"

namespace ortan {

namespace {

// Call it straight after the failed call: another API call in between may replace the thread's
// last-error value.
[[noreturn]] void ThrowLastError() {
  throw IoErrorFromWin32(::GetLastError());
}

HANDLE Native(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

// An OVERLAPPED that only carries a file offset, for positioned reads, writes and locks.
OVERLAPPED AtOffset(std::uint64_t offset) {
  OVERLAPPED position{};
  // The cast keeps the low 32 bits: offset 0x100000010 gives Offset 0x10 and OffsetHigh 1.
  position.Offset = static_cast<DWORD>(offset);
  position.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return position;
}

// The most one ReadFile or WriteFile call moves.
DWORD ChunkSize(std::size_t left) {
  // The 1 GiB cap keeps a 64-bit length from being cut off in the DWORD; a 2.5 GiB transfer takes
  // at least three turns of the caller's loop.
  return static_cast<DWORD>(std::min<std::size_t>(left, 1u << 30));
}

FileIdentity IdentityOf(const BY_HANDLE_FILE_INFORMATION& information) {
  // The high half is widened before the shift, because shifting a 32-bit value by 32 is undefined.
  // High 1 and low 2 give 0x100000002.
  return {information.dwVolumeSerialNumber,
          (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

}  // namespace

OpenFile OpenFile::OpenExisting(const std::filesystem::path& path, FileAccess access) {
  const DWORD rights =
      access == FileAccess::ReadWrite ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
  // Several lab PCs open the register at once; the record locks keep them apart.
  const HANDLE handle = ::CreateFileW(path.c_str(), rights, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) ThrowLastError();
  return OpenFile(reinterpret_cast<std::intptr_t>(handle));
}

OpenFile OpenFile::OpenRegular(const std::filesystem::path& path, FileAccess access) {
  // A folder is looked for first because CreateFileW, opened this way, would report it only as
  // access denied. If the attributes can't be read, OpenExisting meets the error and reports it.
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    throw IsAFolder();
  }
  OpenFile file = OpenExisting(path, access);
  // If this throws, the destructor of `file` closes the handle.
  file.RequireRegular();
  return file;
}

std::optional<OpenFile> OpenFile::OpenRegularIfAny(const std::filesystem::path& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = ::GetLastError();
    // Only a missing file counts as none; a missing folder on the way to it is an error.
    if (error == ERROR_FILE_NOT_FOUND) return std::nullopt;
    throw IoErrorFromWin32(error);
  }
  // Tested before the folder bit, so a link to a folder, which has both bits, is reported as a
  // link.
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) throw IsALink();
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) throw IsAFolder();
  const HANDLE handle =
      ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) ThrowLastError();
  OpenFile file(reinterpret_cast<std::intptr_t>(handle));
  file.RequireRegular();
  return file;
}

std::optional<OpenFile> OpenFile::CreateNew(const std::filesystem::path& path, bool /*ownerOnly*/) {
  // CREATE_NEW checks and creates in one step, so of several callers racing for a name only one
  // gets the file. Share mode 0 keeps others from opening it until this handle is closed.
  const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle != INVALID_HANDLE_VALUE) return OpenFile(reinterpret_cast<std::intptr_t>(handle));
  const DWORD error = ::GetLastError();
  if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return std::nullopt;
  throw IoErrorFromWin32(error);
}

OpenFile OpenFile::OpenOrCreate(const std::filesystem::path& path) {
  // OPEN_ALWAYS keeps the content of a file that is already there.
  const HANDLE handle =
      ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) ThrowLastError();
  return OpenFile(reinterpret_cast<std::intptr_t>(handle));
}

OpenFile OpenFile::OpenOrCreateOwnFile(const std::filesystem::path& path) {
  // The reparse point itself is opened, never what it leads to, and then refused.
  const HANDLE handle = ::CreateFileW(
      path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    // Saved before the attributes are asked for, since that call may overwrite the last error.
    const DWORD error = ::GetLastError();
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      throw IsAFolder();
    }
    throw IoErrorFromWin32(error);
  }
  OpenFile file(reinterpret_cast<std::intptr_t>(handle));
  file.RequireRegular();
  BY_HANDLE_FILE_INFORMATION information{};
  // Asked of the handle rather than the path, so the checks below concern the file actually
  // opened, even if the name has changed since.
  if (!::GetFileInformationByHandle(handle, &information)) ThrowLastError();
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) throw IsALink();
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) throw IsAFolder();
  if (information.nNumberOfLinks > 1) throw HasOtherNames();
  file.identity_ = IdentityOf(information);
  return file;
}

OpenFile::OpenFile(OpenFile&& other) noexcept : handle_(other.handle_), identity_(other.identity_) {
  // The source gives up the handle, so that only one destructor closes it.
  other.handle_ = kClosed;
  other.identity_.reset();
}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
  // Without this test, self-assignment would close the very handle it is to keep.
  if (this != &other) {
    if (handle_ != kClosed) ::CloseHandle(Native(handle_));
    handle_ = other.handle_;
    identity_ = other.identity_;
    other.handle_ = kClosed;
    other.identity_.reset();
  }
  return *this;
}

OpenFile::~OpenFile() {
  // A failed close goes unnoticed here, as a destructor can't report it; call Close to learn of
  // it.
  if (handle_ != kClosed) ::CloseHandle(Native(handle_));
}

// Unlike the POSIX version it leaves identity_ unset, and Identity fills it on first use.
void OpenFile::RequireRegular() {
  switch (::GetFileType(Native(handle_))) {
    case FILE_TYPE_DISK:
      return;
    case FILE_TYPE_PIPE:
      throw IsAPipe();
    default:
      throw IsADevice();
  }
}

std::uint64_t OpenFile::Size() {
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(Native(handle_), &size)) ThrowLastError();
  return static_cast<std::uint64_t>(size.QuadPart);
}

// Returns fewer bytes than asked only at the end of the file. From a 100-byte file, 20 bytes at
// offset 90 yield 10: the next turn asks at offset 100 and ends the loop.
std::size_t OpenFile::ReadAt(std::uint64_t offset, void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  std::size_t done = 0;
  while (done < size) {
    OVERLAPPED position = AtOffset(offset + done);
    DWORD got = 0;
    if (!::ReadFile(Native(handle_), bytes + done, ChunkSize(size - done), &got, &position)) {
      // With an OVERLAPPED offset, a synchronous read at the end of the file fails with this error
      // instead of succeeding with zero bytes.
      if (::GetLastError() == ERROR_HANDLE_EOF) break;
      ThrowLastError();
    }
    if (got == 0) break;
    done += got;
  }
  return done;
}

// Returns only when all bytes are written; if a later chunk throws, the earlier ones stay in the
// file.
void OpenFile::WriteAt(std::uint64_t offset, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  std::size_t done = 0;
  while (done < size) {
    OVERLAPPED position = AtOffset(offset + done);
    DWORD put = 0;
    if (!systemCalls.writeFile(Native(handle_), bytes + done, ChunkSize(size - done), &put,
                               &position)) {
      ThrowLastError();
    }
    // A successful call that wrote nothing would otherwise repeat forever.
    if (put == 0) throw DiskFull();
    done += put;
  }
}

bool OpenFile::TryLock(std::uint64_t offset, std::uint64_t length, LockKind kind) {
  // Windows byte-range locks are mandatory: while another handle holds the range exclusively,
  // reading it fails, so every read takes at least a shared lock first.
  const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY |
                      (kind == LockKind::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : DWORD{0});
  OVERLAPPED position = AtOffset(offset);
  if (systemCalls.lockFileEx(Native(handle_), flags, 0, static_cast<DWORD>(length),
                             static_cast<DWORD>(length >> 32), &position)) {
    return true;
  }
  // With LOCKFILE_FAIL_IMMEDIATELY these two errors mean that the range is held elsewhere, which
  // the caller may retry; others are real failures.
  const DWORD error = ::GetLastError();
  if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
    throw IoErrorFromWin32(error);
  }
  return false;
}

// Offset and length must be those given to TryLock, as Windows doesn't release part of a locked
// range. A failure is ignored.
void OpenFile::Unlock(std::uint64_t offset, std::uint64_t length) noexcept {
  OVERLAPPED position = AtOffset(offset);
  ::UnlockFileEx(Native(handle_), 0, static_cast<DWORD>(length), static_cast<DWORD>(length >> 32),
                 &position);
}

// Asks the system once and keeps the answer until the handle is closed or moved away.
FileIdentity OpenFile::Identity() {
  if (identity_) return *identity_;
  BY_HANDLE_FILE_INFORMATION information{};
  if (!::GetFileInformationByHandle(Native(handle_), &information)) ThrowLastError();
  identity_ = IdentityOf(information);
  return *identity_;
}

FileVersion OpenFile::Version() {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!::GetFileInformationByHandle(Native(handle_), &information)) ThrowLastError();
  // The time is the raw FILETIME count of 100-nanosecond steps, while the POSIX version counts
  // nanoseconds.
  return {
      IdentityOf(information),
      (std::uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow,
      static_cast<std::int64_t>((std::uint64_t{information.ftLastWriteTime.dwHighDateTime} << 32) |
                                information.ftLastWriteTime.dwLowDateTime)};
}

void OpenFile::TakeAccessOf(const std::filesystem::path& /*existing*/) {
  // A file made in the folder inherits the folder's access list, as the replaced file did.
}

void OpenFile::RestrictToOwner() {
  // Who may read a file is the access list of its folder, which the instructor's folder sets.
}

void OpenFile::Flush() {
  const HANDLE handle = Native(handle_);
  FlushGroups& groups = ProcessFlushGroups();
  // The error code is fetched on the thread that ran the flush and returned as a value, because
  // threads waiting for the same flush can't see it in their own last error.
  const int error = groups.Flush(groups.TakeTicket(Identity()), [handle] {
    return systemCalls.flushFileBuffers(handle) ? 0 : static_cast<int>(::GetLastError());
  });
  if (error != 0) throw IoErrorFromWin32(static_cast<DWORD>(error));
}

void OpenFile::Close() {
  if (handle_ == kClosed) return;
  const HANDLE handle = Native(handle_);
  // Marked closed before the call, so that if closing fails and throws, the destructor doesn't
  // close the handle a second time.
  handle_ = kClosed;
  identity_.reset();
  if (!systemCalls.closeHandle(handle)) ThrowLastError();
}

void MoveIntoPlace(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Write-through makes the call return only once the move is on disk, where the POSIX version
  // syncs the folder afterwards. Copying isn't allowed, so a move to another volume fails.
  if (!systemCalls.moveFileEx(from.c_str(), to.c_str(),
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ThrowLastError();
  }
}

void RemoveFileQuietly(const std::filesystem::path& path) noexcept {
  ::DeleteFileW(path.c_str());
}

unsigned long CurrentProcessId() {
  return ::GetCurrentProcessId();
}

}  // namespace ortan
