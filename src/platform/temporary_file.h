#pragma once

#include <filesystem>
#include <utility>

#include "platform/file_access.h"

namespace ortan {

// Who may read the file that replaces the target: whoever could read the target, or (a file of
// secrets) only its owner, from the moment the temporary file is created.
enum class ReplacementAccess { Target, OwnerOnly };

// A new file beside `target`, created under a name no other file has, to be filled and then put
// in the target's place; removed again unless it got there.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& target,
                         ReplacementAccess access = ReplacementAccess::Target);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  OpenFile& file() { return file_; }
  const std::filesystem::path& path() const { return path_; }
  // Puts the content on stable storage, closes the file and replaces the target with it; the
  // file keeps the target's permissions (only the owner's with OwnerOnly) and owner.
  void ReplaceTarget();

 private:
  TemporaryFile(const std::filesystem::path& target, ReplacementAccess access,
                std::pair<std::filesystem::path, OpenFile> created);

  std::filesystem::path target_;
  ReplacementAccess access_;
  std::filesystem::path path_;
  OpenFile file_;
  bool replaced_ = false;
};

}  // namespace ortan
