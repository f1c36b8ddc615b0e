#pragma once

#include <string>

#include "register/register_place.h"
#include "server/http/course_prefix.h"

namespace ortan {

// The progress page's list of the checks made after their topic's deadline, as the journal beside
// the register at `registerPlace` marks them: each place and topic with how many, leading to the
// place's history. Empty where there are none, or the journal cannot be read.
std::string LateChecksSection(const CoursePrefix& course, const RegisterPlace& registerPlace);

}  // namespace ortan
