#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/workstation.h"

namespace ortan {

std::string ComputerName() {
  char name[256] = {};
  // The last byte is held back and stays zero, because a truncated name may come without a
  // terminator.
  if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "?";
  return name;
}

std::string UserName() {
  // Every journal line names its user, and the lookup reads the user database (/etc/passwd, a
  // directory service): a name found is kept for as long as the process runs as that user.
  static std::mutex mutex;
  static std::optional<std::pair<uid_t, std::string>> known;
  const uid_t user = ::geteuid();
  const std::lock_guard lock(mutex);
  if (known && known->first == user) return known->second;
  std::vector<char> buffer(4096);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_name != nullptr && found->pw_name[0] != '\0') {
    known.emplace(user, found->pw_name);
    return known->second;
  }
  for (const char* variable : {"USER", "LOGNAME"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return "?";
}

}  // namespace ortan
