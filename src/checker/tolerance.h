#pragma once

#include "numeric/extended.h"

namespace ortan {

// A typed answer a is correct for the reference f when |f - a| < 0.02·|f| or |f - a| < 2.
bool IsAnswerCorrect(Extended a, Extended f);

}  // namespace ortan
