#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ortan {

// A small file of hashes that only its owner may read: the codes file and the password file.

// Its whole content; nullopt when there is no such file. Throws IoError when it cannot be read
// (a folder or a pipe in its place is refused).
std::optional<std::string> ReadSecretFile(const std::filesystem::path& file);

// Replaces the file with `text` in one step (complete or as it was), mode 0600 from the moment
// it is created. Throws IoError.
void WriteSecretFile(const std::filesystem::path& file, std::string_view text);

}  // namespace ortan
