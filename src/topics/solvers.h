#pragma once

#include "topics/answers.h"

namespace ortan {

void SolveTopic1(int g, int n, TAnswers& answers);

}  // namespace ortan
