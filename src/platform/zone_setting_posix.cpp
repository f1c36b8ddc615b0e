/*
 * Works on a copy of TZ, so dropping the colon leaves the environment itself unchanged.
 */
#include <cstdlib>

#include "platform/zone_setting.h"

namespace ortan {

std::optional<std::string> ZoneNameInEnvironment() {
  const char* tz = std::getenv("TZ");
  if (tz == nullptr || *tz == '\0') return std::nullopt;
  std::string name = tz;
  if (name.front() == ':') name.erase(0, 1);
  return name;
}

}  // namespace ortan
