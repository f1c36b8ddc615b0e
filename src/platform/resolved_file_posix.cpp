#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/resolved_file.h"

namespace ortan {

namespace {
// As many links in a row as Linux follows before it gives up with ELOOP.
constexpr int kMostLinksInARow = 40;
}  // namespace

// One readlink for a name that is no link, rather than one for each of the path's folders and a
// look at the working folder, as full canonicalisation makes: a check resolves its register each
// time.
std::filesystem::path ResolvedFile(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path file = std::filesystem::absolute(path, error);
  if (error) return path;
  for (int links = 0; links <= kMostLinksInARow; ++links) {
    char target[PATH_MAX];
    const ssize_t length = ::readlink(file.c_str(), target, sizeof target);
    if (length < 0) return errno == EINVAL ? file : path;  // EINVAL: not a link
    if (static_cast<std::size_t>(length) == sizeof target) return path;
    // A relative target leads on from the link's folder; an absolute one replaces the path.
    file = file.parent_path() / std::string(target, static_cast<std::size_t>(length));
  }
  return path;
}

}  // namespace ortan
