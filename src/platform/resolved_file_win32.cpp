/*
 * Links in the folders are resolved too; on an error, `path` comes back unchanged.
 */
#include <system_error>

#include "platform/resolved_file.h"

namespace ortan {

std::filesystem::path ResolvedFile(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path resolved = std::filesystem::canonical(path, error);
  return error ? path : resolved;
}

}  // namespace ortan
