/*
 * Declares the functions that the table in dispatch.cpp points to, one for each topic with a
 * solver. They share the TopicSolver signature, which lets the table hold them as plain function
 * pointers. The numbers g and n select the variant, and the results go into the caller's array. A
 * new solver needs both a declaration here and a row in that table, or FindSolver will not return
 * it.
 */
#pragma once

#include "topics/answers.h"

namespace ortan {

void SolveTopic1(int g, int n, TAnswers& answers);
void SolveTopic2(int g, int n, TAnswers& answers);
void SolveTopic3(int g, int n, TAnswers& answers);
void SolveTopic4(int g, int n, TAnswers& answers);
void SolveTopic5(int g, int n, TAnswers& answers);
void SolveTopic6(int g, int n, TAnswers& answers);
void SolveTopic7(int g, int n, TAnswers& answers);
void SolveTopic8(int g, int n, TAnswers& answers);
void SolveTopic9(int g, int n, TAnswers& answers);
void SolveTopic10(int g, int n, TAnswers& answers);
void SolveTopic11(int g, int n, TAnswers& answers);
void SolveTopic12(int g, int n, TAnswers& answers);
void SolveTopic13(int g, int n, TAnswers& answers);
void SolveTopic14(int g, int n, TAnswers& answers);
void SolveTopic18(int g, int n, TAnswers& answers);
void SolveTopic19(int g, int n, TAnswers& answers);
void SolveTopic20(int g, int n, TAnswers& answers);
void SolveTopic21(int g, int n, TAnswers& answers);
void SolveTopic22(int g, int n, TAnswers& answers);
void SolveTopic23(int g, int n, TAnswers& answers);
void SolveTopic25(int g, int n, TAnswers& answers);
void SolveTopic26(int g, int n, TAnswers& answers);
void SolveTopic27(int g, int n, TAnswers& answers);
void SolveTopic28(int g, int n, TAnswers& answers);
void SolveTopic29(int g, int n, TAnswers& answers);

}  // namespace ortan
