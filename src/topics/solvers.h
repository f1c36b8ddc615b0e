#pragma once

#include "topics/answers.h"

namespace ortan {

void SolveTopic1(int g, int n, TAnswers& answers);
void SolveTopic6(int g, int n, TAnswers& answers);
void SolveTopic8(int g, int n, TAnswers& answers);
void SolveTopic9(int g, int n, TAnswers& answers);
void SolveTopic11(int g, int n, TAnswers& answers);

}  // namespace ortan
