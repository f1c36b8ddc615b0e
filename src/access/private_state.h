#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ortan {

// The service's private state: keys and secrets that only the service's user may read, in a
// folder of that user alone, never in the folder the lab's PCs may write. The service and the
// instructor's tool use the same one.

// By default a folder "private" beside the served folder: serving /srv/course keeps its state in
// /srv/private.
std::filesystem::path DefaultPrivateState(const std::filesystem::path& servedFolder);

// A named course's, by default a folder beside the course's own named after it: the course in
// /srv/courses/math keeps its state in /srv/courses/math.private, so that two courses in one
// folder never share a key.
std::filesystem::path DefaultNamedCourseState(const std::filesystem::path& courseFolder);

// A key file that is there but not a key of the length asked for.
class DamagedKey : public std::runtime_error {
 public:
  explicit DamagedKey(const std::filesystem::path& file);
};

class PrivateState {
 public:
  // Checks the folder, creating it (mode 0700) when missing. Throws NotPrivate when anyone but
  // its owner may write it, it belongs to another user or it is a link; IoError.
  explicit PrivateState(std::filesystem::path folder);

  const std::filesystem::path& folder() const { return folder_; }

  // The key of that name: `size` random bytes, drawn the first time and kept in a file of the
  // folder (mode 0600). Two processes that draw it at once both get the one that was kept.
  // Throws NotPrivate (the file is a link, another's or readable by others), DamagedKey, IoError.
  std::string Key(std::string_view name, std::size_t size) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace ortan
