/*
 * Tests the length and then explicit ASCII ranges, so the locale has no say and an empty name
 * fails.
 */
#include "server/courses/course_name.h"

#include <algorithm>

namespace ortan {

bool IsCourseName(std::string_view name) {
  return !name.empty() && name.size() <= kLongestCourseName &&
         std::ranges::all_of(name, [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
         });
}

}  // namespace ortan
