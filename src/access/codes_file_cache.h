#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "access/access_code_file.h"
#include "platform/file_access.h"

namespace ortan {

// The codes of a codes file, read again only when the file changed (another file in its place,
// another length or another time of its last change), so that codes issued or renewed count at
// once while a check-in costs a look at the file, not a read of it. Safe from several threads.
class CodesFileCache {
 public:
  // The codes `codesFile` holds now; none when there is no such file. Throws CodesUnavailable
  // when it cannot be read (Unreadable: a link, a folder or a pipe in its place too), is too
  // large or is damaged; a mended file is read again.
  std::shared_ptr<const AccessCodes> Current(const std::filesystem::path& codesFile);

 private:
  std::mutex mutex_;
  std::filesystem::path file_;
  std::optional<FileVersion> version_;  // of the file read, none: there was no file
  std::shared_ptr<const AccessCodes> codes_;
};

}  // namespace ortan
