#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ortan {

// Paths given or shown as text are UTF-8 on every system. On Windows a path is UTF-16, and the
// narrow conversions of std::filesystem go through the ANSI code page, which cannot hold every
// name (Cyrillic folders on a Western system); these convert as UTF-8 instead.

inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string PathToUtf8(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

}  // namespace ortan
