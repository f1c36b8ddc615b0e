#pragma once

#include <array>

#include "numeric/extended.h"

namespace ortan {

// The six reference answers of one variant: answers[k - 1] is answer k.
using TAnswers = std::array<Extended, 6>;

// A topic solver: computes all six answers of variant (g, n), g in 1..12 and n in 1..40. It
// keeps no state; a floating-point fault is reported through the fault flags.
using TopicSolver = void (*)(int g, int n, TAnswers& answers);

}  // namespace ortan
