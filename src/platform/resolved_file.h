#pragma once

#include <filesystem>

namespace ortan {

// The file that `path` leads to, as an absolute path: the symbolic links in the name's own place
// followed, a link to a link too, each from its own folder as the system follows them. The
// folders on the way may stay links: the result names the same file. `path` as given when it
// leads to nothing (no such file, a link to none, a loop of links).
std::filesystem::path ResolvedFile(const std::filesystem::path& path);

}  // namespace ortan
