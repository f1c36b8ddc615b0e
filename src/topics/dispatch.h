#pragma once

#include <span>

#include "topics/answers.h"

namespace ortan {

// The solver of a topic number, or nullptr when the topic has none (15, 16, 17, 24, 30, and
// any number outside 1..30).
TopicSolver FindSolver(int topic);

// The topic numbers that have a solver, ascending.
std::span<const int> ImplementedTopics();

// Runs a topic's solver inside the floating-point fault guard; throws FloatingPointError.
TAnswers SolveGuarded(TopicSolver solver, int g, int n);

}  // namespace ortan
