#pragma once

#include <optional>
#include <string>

namespace ortan {

// The tz database name this process's TZ gives ("Europe/Berlin", also as ":Europe/Berlin");
// nothing when TZ is unset or empty. Whether the database holds it is the caller's to find out (a
// POSIX rule such as "MSK-3" is no name of it).
std::optional<std::string> ZoneNameInEnvironment();

}  // namespace ortan
