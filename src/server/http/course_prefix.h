#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace ortan {

// Where one course's addresses begin: nothing for the course served at "/", "/c/NAME" for a
// named one. Every address a course's pages name (links, forms, redirects, style sheets,
// cookies) is made through it, so that two courses in one process never name each other's.
class CoursePrefix {
 public:
  CoursePrefix() = default;
  explicit CoursePrefix(std::string prefix) : prefix_(std::move(prefix)) {}

  // `path` ("/instructor/codes") under the course.
  std::string Of(std::string_view path) const { return prefix_ + std::string(path); }
  const std::string& text() const { return prefix_; }

 private:
  std::string prefix_;
};

}  // namespace ortan
