#pragma once

#include <string>
#include <string_view>

#include "instructor/html_text.h"
#include "instructor/translation.h"
#include "server/http/course_prefix.h"
#include "server/http/http_types.h"

namespace ortan {

// The instructor's pages are plain HTML in Russian with one style sheet and no script, and are
// never cached: they show the students' progress. What they show of the instructor's library
// (the report, its messages) speaks their language.
inline constexpr Language kPagesLanguage = Language::Russian;
inline constexpr std::string_view kInstructorStylesheetPath = "/instructor/instructor.css";

// A whole page of `course`: `title` is plain text, `body` is HTML.
std::string InstructorPage(const CoursePrefix& course, std::string_view title,
                           std::string_view body);

HttpResponse HtmlResponse(int status, std::string page);
// A short page with a heading and a message (plain text) and a link back to `course`'s pages.
HttpResponse MessagePage(const CoursePrefix& course, int status, std::string_view title,
                         std::string_view message);
HttpResponse SeeOther(std::string location);
// A path under /instructor that is no page, and a method a page does not take (`allow` lists
// those it does, as the Allow header).
HttpResponse NoSuchPage(const CoursePrefix& course);
HttpResponse MethodNotAllowedPage(const CoursePrefix& course, std::string_view allow);

}  // namespace ortan
