/*
 * Works out where the private state lies and hands out the keys kept there. A PrivateState checks
 * its folder on construction, so Key can build on a folder that passed. Key reads the named file
 * and draws random bytes only when there is none.
 */
#include "access/private_state.h"

#include <sodium.h>

#include <optional>
#include <utility>

#include "access/sodium_ready.h"
#include "platform/private_files.h"

namespace ortan {

std::filesystem::path DefaultPrivateState(const std::filesystem::path& servedFolder) {
  // "/srv/course/" and "/srv/course/." name the same folder as "/srv/course".
  std::filesystem::path folder = std::filesystem::absolute(servedFolder).lexically_normal();
  // A path ending in a slash has no filename, and its parent_path is the folder itself; without
  // this step the state would land inside the served folder.
  if (!folder.has_filename()) folder = folder.parent_path();
  return folder.parent_path() / "private";
}

std::filesystem::path DefaultNamedCourseState(const std::filesystem::path& courseFolder) {
  std::filesystem::path folder = std::filesystem::absolute(courseFolder).lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();
  return folder.parent_path() / (folder.filename().string() + ".private");
}

DamagedKey::DamagedKey(const std::filesystem::path& file)
    : std::runtime_error(file.string() + " is not a key") {}

PrivateState::PrivateState(std::filesystem::path folder) : folder_(std::move(folder)) {
  RequirePrivateFolder(folder_);
}

std::string PrivateState::Key(std::string_view name, std::size_t size) const {
  const std::filesystem::path file = folder_ / std::filesystem::path(name);
  std::optional<std::string> key = ReadPrivateFile(file);
  if (!key) {
    RequireSodium();
    std::string drawn(size, '\0');
    randombytes_buf(drawn.data(), drawn.size());
    // Another process may have kept its key first: the kept one is everybody's.
    if (CreatePrivateFile(file, drawn)) return drawn;
    key = ReadPrivateFile(file);
  }
  // A key of another length is never redrawn or cut: asking for 32 bytes where 16 are kept throws
  // and leaves the file alone.
  if (!key || key->size() != size) throw DamagedKey(file);
  return *key;
}

}  // namespace ortan
