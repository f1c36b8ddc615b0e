/*
 * Converts a UTC moment to wall-clock time, with the offset and zone name in force at that moment.
 */
#include <time.h>

#include <cctype>

#include "platform/local_time.h"

namespace ortan {

LocalTime LocalTimeAt(std::chrono::sys_seconds when) {
  const time_t seconds = static_cast<time_t>(when.time_since_epoch().count());
  struct tm local {};
  // localtime_r isn't required to read TZ itself.
  tzset();
  if (localtime_r(&seconds, &local) == nullptr) {
    return {std::chrono::local_seconds(when.time_since_epoch()), std::chrono::seconds(0), "UTC"};
  }
  const std::chrono::seconds offset(local.tm_gmtoff);
  std::string zone = local.tm_zone != nullptr ? local.tm_zone : "";
  // tzdata names many zones only by their offset ("+03"): no name then.
  for (const char c : zone) {
    if (std::isalpha(static_cast<unsigned char>(c)) == 0) {
      zone.clear();
      break;
    }
  }
  // With an offset of 10800 seconds, 12:00 UTC becomes 15:00.
  return {std::chrono::local_seconds(when.time_since_epoch() + offset), offset, std::move(zone)};
}

}  // namespace ortan
