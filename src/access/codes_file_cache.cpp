/*
 * Keeps the last codes read, with their path and file version, under one mutex that is held during
 * the read too, so callers arriving meanwhile wait and share the result.
 */
#include "access/codes_file_cache.h"

#include "platform/io_error.h"

namespace ortan {

std::shared_ptr<const AccessCodes> CodesFileCache::Current(const std::filesystem::path& codesFile) {
  const std::lock_guard lock(mutex_);
  try {
    std::optional<OpenFile> file = OpenFile::OpenRegularIfAny(codesFile);
    // The version is taken before the content, so a change during the read leaves an older version
    // here and the next call reads again.
    const std::optional<FileVersion> version = file ? std::optional(file->Version()) : std::nullopt;
    // Two empty versions are equal, so a missing file is cached as well; `codes_` tells that from
    // nothing read yet.
    if (codes_ && file_ == codesFile && version_ == version) return codes_;
    codes_.reset();  // nothing kept while the file is damaged
    auto codes = std::make_shared<const AccessCodes>(file ? ReadAccessCodes(*file) : AccessCodes{});
    file_ = codesFile;
    version_ = version;
    codes_ = std::move(codes);
    return codes_;
  } catch (const IoError& error) {
    throw CodesUnavailable(CodesFault::Unreadable, error.what());
  }
}

}  // namespace ortan
