#pragma once

#include <filesystem>
#include <string>

namespace ortan {

// The whole content of an existing regular file (a pipe or a folder is refused). Throws IoError.
std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace ortan
