#include "server/courses/time_zone_name.h"

#include <algorithm>

namespace ortan {

bool IsTimeZoneName(std::string_view name, const std::filesystem::path& zones) {
  // The database's names are Latin letters, digits and "/_-+"; a step of "." or ".." could lead
  // out of the folder, and a leading "/" would name a file anywhere.
  if (name.empty() || name.front() == '/' || name.back() == '/' ||
      !std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("/_-+.").find(c) != std::string_view::npos;
      })) {
    return false;
  }
  for (std::string_view rest = name; !rest.empty();) {
    const std::size_t slash = rest.find('/');
    const std::string_view step = rest.substr(0, slash);
    if (step.empty() || step == "." || step == "..") return false;
    rest.remove_prefix(slash == std::string_view::npos ? rest.size() : slash + 1);
  }
  std::error_code error;
  return std::filesystem::is_regular_file(zones / std::filesystem::path(name), error);
}

}  // namespace ortan
