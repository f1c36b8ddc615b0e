#pragma once

#include <string>

namespace ortan {

// The one style sheet of the instructor's pages: the progress report's, and the pages' own.
std::string InstructorStylesheet();

}  // namespace ortan
