#pragma once

#include <filesystem>
#include <string_view>

namespace ortan {

// The zones of the tz database the system holds.
inline constexpr std::string_view kZoneFolder = "/usr/share/zoneinfo";

// Whether `name` ("Europe/Moscow", "UTC") names a zone of `zones`: a relative path within it,
// without "." or ".." steps, that is a regular file there.
bool IsTimeZoneName(std::string_view name,
                    const std::filesystem::path& zones = std::filesystem::path(kZoneFolder));

}  // namespace ortan
