#pragma once

#include <string_view>

namespace ortan {

// A course's name, the NAME of its addresses /c/NAME/: 1 to 32 lower-case Latin letters, digits
// and "-", so that it needs no escaping in an address, a cookie's path or a page.
inline constexpr std::size_t kLongestCourseName = 32;
inline constexpr std::string_view kCourseNameRule =
    "1 to 32 lower-case Latin letters, digits and -";

bool IsCourseName(std::string_view name);

}  // namespace ortan
