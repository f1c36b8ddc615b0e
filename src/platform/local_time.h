#pragma once

#include <chrono>
#include <string>

namespace ortan {

// A moment on this computer's clock, in its time zone (TZ, else the system's) as it was then.
struct LocalTime {
  std::chrono::local_seconds time;
  std::chrono::seconds offset;  // east of UTC
  std::string zone;             // the zone's abbreviation ("MSK"), empty when it has none
};

// Where the system cannot tell, the time in UTC.
LocalTime LocalTimeAt(std::chrono::sys_seconds when);

}  // namespace ortan
