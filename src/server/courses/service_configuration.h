#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ortan {

// The configuration file read when the command line names no course.
inline constexpr std::string_view kDefaultConfigurationFile = "/etc/ortan/ortan-server.conf";

// A course served under /c/NAME/ from its folder.
struct NamedCourse {
  std::string name;
  std::filesystem::path folder;
};

// The service's configuration file: the service-wide settings the command line also takes and
// the courses. Each is unset where the file does not give it.
struct ServiceConfiguration {
  std::optional<std::string> listen;
  std::optional<std::string> tlsCertificate;
  std::optional<std::string> tlsKey;
  std::optional<std::size_t> connectionsPerAddress;
  std::optional<bool> allowWideLabNetwork;
  // The course served at "/" (as `ortan-server DIR`) and its private state.
  std::optional<std::filesystem::path> folder;
  std::optional<std::filesystem::path> state;
  std::vector<NamedCourse> courses;  // "course NAME = DIR", in their order
  // The metrics' own listener (ADDRESS:PORT), and whether it may be other than loopback.
  std::optional<std::string> metricsListen;
  std::optional<bool> allowPublicMetrics;
};

// The configuration of `text`: "key = value" lines, "#" comments. A relative folder or file is
// taken from `base` (the file's own folder). Throws SettingsError with the line and the reason
// for an unknown key, a setting given twice, a course's name that is not one or that is given
// twice, and a value that is not one.
ServiceConfiguration ParseServiceConfiguration(std::string_view text,
                                               const std::filesystem::path& base);

}  // namespace ortan
