#pragma once

#include <string>

#include "register/student_rec.h"

namespace ortan {

// The six answer marks of a progress word: mark k is '+' once answer k was found correct,
// otherwise '-'. Bits 6 and 7 of the mask are not shown.
std::string AnswerMarks(Progress progress);

}  // namespace ortan
