/*
 * Makes a new file in the target's own folder, which the caller fills through file() and
 * ReplaceTarget then moves over the target. Unless that move succeeded, the destructor removes the
 * file, so giving up halfway needs no cleaning up by the caller.
 */
#include "platform/temporary_file.h"

#include <atomic>
#include <string>
#include <utility>

namespace ortan {

namespace {

// ".NAME.PROCESS.N.tmp" in the target's folder, with the first N that is free.
std::pair<std::filesystem::path, OpenFile> CreateBeside(const std::filesystem::path& target,
                                                        ReplacementAccess access) {
  // Shared by all threads, so two of them writing beside the same target try different names: for
  // a.txt in process 412, .a.txt.412.0.tmp and .a.txt.412.1.tmp.
  static std::atomic<int> counter{0};
  for (;;) {
    std::filesystem::path name = ".";  // appended piece by piece: GCC 12 misreports a chain of +
    name += target.filename();
    name += ".";
    name += std::to_string(CurrentProcessId());
    name += ".";
    name += std::to_string(counter++);
    name += ".tmp";
    const std::filesystem::path path = target.parent_path() / name;
    if (std::optional<OpenFile> file =
            OpenFile::CreateNew(path, access == ReplacementAccess::OwnerOnly)) {
      return {path, std::move(*file)};
    }
  }
}

}  // namespace

TemporaryFile::TemporaryFile(const std::filesystem::path& target, ReplacementAccess access)
    : TemporaryFile(target, access, CreateBeside(target, access)) {}

TemporaryFile::TemporaryFile(const std::filesystem::path& target, ReplacementAccess access,
                             std::pair<std::filesystem::path, OpenFile> created)
    : target_(target),
      access_(access),
      path_(std::move(created.first)),
      file_(std::move(created.second)) {
  if (access_ == ReplacementAccess::OwnerOnly) file_.RestrictToOwner();
}

TemporaryFile::~TemporaryFile() {
  // After the move the content belongs to the target, and path_ is no longer this object's to
  // remove.
  if (replaced_) return;
  { const OpenFile closing = std::move(file_); }  // closed quietly: an open file cannot be removed
  RemoveFileQuietly(path_);
}

void TemporaryFile::ReplaceTarget() {
  file_.TakeAccessOf(target_);
  // Repeated because the line above takes over the target's access, which may be wider.
  if (access_ == ReplacementAccess::OwnerOnly) file_.RestrictToOwner();
  file_.Flush();
  file_.Close();
  MoveIntoPlace(path_, target_);
  // Set last: if a step above throws, the destructor still removes the temporary file.
  replaced_ = true;
}

}  // namespace ortan
