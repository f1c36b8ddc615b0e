/*
 * Builds the service's configuration from the lines that ReadSettingLines splits off. Each line is
 * either a course, which AddCourse checks and appends, or a plain setting, which may come once and
 * goes through the helper for its kind: a path, a number or a yes or no. The helpers throw
 * SettingsError with the line's number, so parsing ends at the first bad line and no partial
 * configuration is returned.
 */
#include "server/courses/service_configuration.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "server/courses/course_name.h"
#include "server/courses/setting_lines.h"

namespace fs = std::filesystem;

namespace ortan {

namespace {

constexpr std::string_view kCourseKey = "course";

// With the base /etc/ortan, "algo" gives /etc/ortan/algo and "/srv/algo" stays as it is. An empty
// value is refused first, since joining it to the base would name the base folder itself. Whether
// the path exists is not looked at.
fs::path PathFrom(const fs::path& base, const SettingLine& line) {
  if (line.value.empty()) throw SettingsError(line.number, line.key + " names no file");
  const fs::path path(line.value);
  return path.is_absolute() ? path : base / path;
}

// from_chars skips no blanks and takes no sign for an unsigned type, so "-1" and "+5" fail, as do
// an empty value and one too large for size_t.
std::size_t PositiveNumber(const SettingLine& line) {
  std::size_t number = 0;
  const char* end = line.value.data() + line.value.size();
  const auto [stop, error] = std::from_chars(line.value.data(), end, number);
  // `stop` must reach the end: "64x" parses as 64 but stops at the "x" and is refused.
  if (error != std::errc() || stop != end || number == 0) {
    throw SettingsError(line.number,
                        line.key + " takes a positive whole number, not " + line.value);
  }
  return number;
}

bool YesOrNo(const SettingLine& line) {
  if (line.value == "yes") return true;
  if (line.value == "no") return false;
  throw SettingsError(line.number, line.key + " takes yes or no, not " + line.value);
}

// "course NAME": the name, or nothing for another key.
std::optional<std::string_view> CourseNameOf(std::string_view key) {
  // A key such as "courses" passes this prefix test but has no blank after it, so the next test
  // returns nothing and it ends as an unknown setting.
  if (!key.starts_with(kCourseKey)) return std::nullopt;
  std::string_view rest = key.substr(kCourseKey.size());
  if (rest.empty() || (rest.front() != ' ' && rest.front() != '\t')) return std::nullopt;
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  // Inner blanks stay in the name: "course  my algo" gives "my algo", which IsCourseName then
  // refuses.
  return rest;
}

void AddCourse(ServiceConfiguration& configuration, const SettingLine& line, std::string_view name,
               const fs::path& base) {
  if (!IsCourseName(name)) {
    throw SettingsError(line.number, "a course's name is " + std::string(kCourseNameRule) +
                                         ", not " + std::string(name));
  }
  // The names are compared after their leading blanks are gone, so "course a" and "course   a"
  // count as the same course.
  if (std::ranges::any_of(configuration.courses,
                          [&](const NamedCourse& course) { return course.name == name; })) {
    throw SettingsError(line.number, "the course " + std::string(name) + " is given twice");
  }
  // Appending keeps the courses in the order of the file.
  configuration.courses.push_back({std::string(name), PathFrom(base, line)});
}

}  // namespace

ServiceConfiguration ParseServiceConfiguration(std::string_view text, const fs::path& base) {
  ServiceConfiguration configuration;
  std::set<std::string> given;
  for (const SettingLine& line : ReadSettingLines(text)) {
    // Keys arrive trimmed, so a line "course = DIR" has exactly this key. It gets its own message,
    // as CourseNameOf would let it fall through to the unknown settings.
    if (line.key == kCourseKey) {
      throw SettingsError(line.number, "a course is written course NAME = DIR");
    }
    // Courses leave the loop before the duplicate test on whole keys; AddCourse compares their
    // names instead.
    if (const auto name = CourseNameOf(line.key)) {
      AddCourse(configuration, line, *name, base);
      continue;
    }
    if (!given.insert(line.key).second) {
      throw SettingsError(line.number, line.key + " is given twice");
    }
    if (line.key == "listen") {
      // An empty value still sets the optional, so "listen =" differs from having no listen line.
      configuration.listen = line.value;
    } else if (line.key == "tls-cert") {
      configuration.tlsCertificate = PathFrom(base, line).string();
    } else if (line.key == "tls-key") {
      configuration.tlsKey = PathFrom(base, line).string();
    } else if (line.key == "connections-per-address") {
      configuration.connectionsPerAddress = PositiveNumber(line);
    } else if (line.key == "allow-wide-lab-network") {
      configuration.allowWideLabNetwork = YesOrNo(line);
    } else if (line.key == "folder") {
      configuration.folder = PathFrom(base, line);
    } else if (line.key == "state") {
      configuration.state = PathFrom(base, line);
    } else if (line.key == "metrics-listen") {
      configuration.metricsListen = line.value;
    } else if (line.key == "allow-public-metrics") {
      configuration.allowPublicMetrics = YesOrNo(line);
    } else if (line.key.starts_with("ORTAN_")) {
      // The environment file of the service's earlier releases.
      throw SettingsError(line.number, line.key +
                                           "=... is the earlier form of these settings: write "
                                           "listen = ..., tls-cert = ..., course NAME = DIR, ...");
    } else {
      throw SettingsError(
          line.number,
          "unknown setting " + line.key +
              " (the service's: course NAME, folder, state, listen, tls-cert, "
              "tls-key, connections-per-address, allow-wide-lab-network, metrics-listen, "
              "allow-public-metrics)");
    }
  }
  // No setting is required here: an empty text gives a configuration with everything unset and no
  // courses.
  return configuration;
}

}  // namespace ortan
