/*
 * Turns a course's settings file into a CourseSettings or a SettingsError. ReadCourseSettings
 * first examines the file itself, then reads it whole and hands the text to ParseCourseSettings,
 * which goes through its lines in order and stops at the first one it cannot take. The settings
 * are built in a local object, so a failure leaves the caller with none of them rather than a
 * part.
 */
#include "server/courses/course_settings.h"

#include <set>

#include "platform/io_error.h"
#include "platform/whole_file.h"
#include "server/courses/setting_lines.h"
#include "server/courses/time_zone_name.h"
#include "server/instructor/public_address.h"

namespace fs = std::filesystem;

namespace ortan {

namespace {

// Turns the answer of LabNetworks::Add into a return or an error that carries the line's number.
// The two refusals have separate messages because a network that is too wide can be confirmed with
// an option, while a malformed one has to be rewritten.
void AddLabNetwork(CourseSettings& settings, const SettingLine& line, WideNetworks wide) {
  switch (settings.labNetworks.Add(line.value, wide)) {
    case LabNetworkAdded::kAdded:
      return;
    case LabNetworkAdded::kMalformed:
      throw SettingsError(line.number,
                          "lab-network takes a network such as 10.1.2.0/24, not " + line.value);
    case LabNetworkAdded::kTooWide:
      throw SettingsError(line.number,
                          "lab-network " + line.value + " is wider than a lab's network (IPv4 /" +
                              std::to_string(LabNetworks::kWidestIPv4Prefix) + ", IPv6 /" +
                              std::to_string(LabNetworks::kWidestIPv6Prefix) +
                              " at most): every client there would check in without a code; "
                              "--allow-wide-lab-network confirms it");
  }
}

}  // namespace

CourseSettings ParseCourseSettings(std::string_view text, WideNetworks wide,
                                   const fs::path& zones) {
  CourseSettings settings;
  std::set<std::string> given;
  for (const SettingLine& line : ReadSettingLines(text)) {
    if (line.key == "lab-network") {
      // Handled ahead of the duplicate test below, so several lab-network lines add up while a
      // second time-zone line throws.
      AddLabNetwork(settings, line, wide);
      continue;
    }
    // insert reports false for a key already in the set, so the second line is the one named in
    // the error, even if it repeats the same value.
    if (!given.insert(line.key).second) {
      throw SettingsError(line.number, line.key + " is given twice");
    }
    if (line.key == "public-address") {
      const auto address = ParsePublicAddress(line.value);
      if (!address) {
        throw SettingsError(line.number,
                            "public-address takes the address students open, such as "
                            "https://ortan.example.edu/c/NAME/, not " +
                                line.value);
      }
      // The parser's result is kept, not the text of the line.
      settings.publicAddress = *address;
    } else if (line.key == "time-zone") {
      if (!IsTimeZoneName(line.value, zones)) {
        throw SettingsError(line.number,
                            "time-zone takes a zone of the tz database such as "
                            "Europe/Moscow (a file of " +
                                zones.string() + "), not " + line.value);
      }
      settings.timeZone = line.value;
    } else if (line.key == "late-checks") {
      const auto late = LateChecksNamed(line.value);
      if (!late) {
        throw SettingsError(line.number, "late-checks takes mark or refuse, not " + line.value);
      }
      settings.lateChecks = *late;
    } else {
      throw SettingsError(line.number, "unknown setting " + line.key +
                                           " (a course's: lab-network, public-address, "
                                           "time-zone, late-checks)");
    }
  }
  return settings;
}

CourseSettings ReadCourseSettings(const fs::path& folder, WideNetworks wide,
                                  const fs::path& zones) {
  const fs::path file = folder / kCourseSettingsFile;
  std::error_code error;
  // symlink_status looks at the link and not at its target, so a link to a regular file still
  // fails the type test below.
  const fs::file_status status = fs::symlink_status(file, error);
  // Tested before `error`, which may be set for a missing file too. A course without the file is
  // valid and gets the defaults: no lab networks, no address, the server's zone and
  // LateChecks::Mark.
  if (status.type() == fs::file_type::not_found) return {};
  if (error) throw SettingsError(0, "cannot be looked at: " + error.message());
  // Its lab networks let clients in without a code: only the service's user may set them.
  if (status.type() != fs::file_type::regular) {
    throw SettingsError(0, "is not a regular file (a link, a folder, ...)");
  }
  // Only the write bits of group and others count: mode 644 passes, 664 and 602 do not.
  if ((status.permissions() & (fs::perms::group_write | fs::perms::others_write)) !=
      fs::perms::none) {
    throw SettingsError(0, "may be written by others than its owner (chmod 600)");
  }
  std::string text;
  try {
    text = ReadWholeFile(file);
  } catch (const IoError& failure) {
    // Rethrown as a SettingsError, so the caller meets one type of failure for the file as for its
    // lines.
    throw SettingsError(0, std::string("cannot be read: ") + failure.what());
  }
  return ParseCourseSettings(text, wide, zones);
}

}  // namespace ortan
