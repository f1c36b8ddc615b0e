#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "server/deadlines/late_checks.h"
#include "server/student/lab_networks.h"

namespace ortan {

// The file of a course's own settings, in its folder.
inline constexpr std::string_view kCourseSettingsFile = "course.conf";

// A course's own settings, from its course.conf.
struct CourseSettings {
  LabNetworks labNetworks;    // lab-network (repeatable): their clients need no code
  std::string publicAddress;  // public-address: printed on the code slips; none when empty
  std::string timeZone;       // time-zone: a tz database name; the server's when empty
  LateChecks lateChecks = LateChecks::Mark;  // late-checks = mark | refuse
};

// The settings of a course.conf's `text`, its networks no wider than `wide` allows. Throws
// SettingsError with the line and the reason for an unknown key, a key given twice (but
// lab-network) or a value that is not one, checking time zones among `zones`.
CourseSettings ParseCourseSettings(std::string_view text, WideNetworks wide,
                                   const std::filesystem::path& zones);

// The settings of the course in `folder`: its course.conf, or none. Throws SettingsError (line 0
// for a file that cannot be read or is not a regular file others may not write) as
// ParseCourseSettings does.
CourseSettings ReadCourseSettings(const std::filesystem::path& folder, WideNetworks wide,
                                  const std::filesystem::path& zones);

}  // namespace ortan
