#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ortan {

// A folder and files that only this process's user may change or read: the service's keys and
// secrets. Nothing in them is reached through a link, and nothing another user could have put
// or changed there is trusted.

// What makes a folder or file unfit to keep secrets in.
enum class PrivacyFault {
  Link,            // a symbolic link (or, on Windows, a reparse point) in its place
  NotAFolder,      // a file where the folder should be
  NotAFile,        // a folder, pipe or device where the file should be
  OtherOwner,      // owned by another user than this process's
  OthersMayWrite,  // the folder: its group or others may write in it
  OthersMayRead,   // the file: its group or others may read or write it
};

class NotPrivate : public std::runtime_error {
 public:
  NotPrivate(const std::filesystem::path& where, PrivacyFault fault);
  const std::filesystem::path& where() const { return where_; }
  PrivacyFault fault() const { return fault_; }

 private:
  std::filesystem::path where_;
  PrivacyFault fault_;
};

// Makes sure `folder` is this user's alone, creating it (mode 0700) when there is none; its
// parent must exist. Throws NotPrivate, or IoError when it cannot be looked at or created. On
// Windows, where the folder's access list says who may use it, only links and files are refused.
void RequirePrivateFolder(const std::filesystem::path& folder);

// The content of a file of a private folder; nullopt when there is none. Throws NotPrivate (a
// link, not a regular file, another owner, readable by others) or IoError.
std::optional<std::string> ReadPrivateFile(const std::filesystem::path& file);

// Puts `bytes` in a new file `file` (mode 0600), complete or not at all, unless there is a file
// of that name already; returns whether this call made it. Of several processes that make the
// same file at once, exactly one does and the others find its content. Throws IoError.
bool CreatePrivateFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace ortan
