#pragma once

#include <string>

#include "register/register_place.h"
#include "server/http/course_prefix.h"

namespace ortan {

// Where a place's history is shown among `course`'s pages.
std::string HistoryPath(const CoursePrefix& course, int group, int number);

// The progress of `course`'s register at `registerPlace` as `ortan-register report` shows it, read
// afresh (read-only, each record under its shared lock), each place's name leading to its history.
// Throws ToolFailure naming the register when it cannot be read.
std::string ProgressSection(const CoursePrefix& course, const RegisterPlace& registerPlace);

}  // namespace ortan
