/*
 * Finds the computer's and the user's names, falling back to "?" so that neither result is empty.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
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
  std::vector<char> buffer(4096);
  passwd entry{};
  passwd* found = nullptr;
  // A failed lookup, a missing entry or an empty name falls through to the environment variables.
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
      found != nullptr && found->pw_name != nullptr && found->pw_name[0] != '\0') {
    return found->pw_name;
  }
  for (const char* variable : {"USER", "LOGNAME"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return "?";
}

}  // namespace ortan
