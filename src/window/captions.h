#pragma once

#include "checker/verdict_text.h"

namespace ortan {

// The texts the window sets at run time.
inline constexpr const char* kCorrectCaption = TextOfVerdict(Verdict::Correct);
inline constexpr const char* kWrongCaption = TextOfVerdict(Verdict::Wrong);
// Followed by the check count at a confirmed check-in.
inline constexpr const char* kCountCaptionPrefix = "ОТВЕТЫ: попыток ";
// Then, where the topic has a deadline, this and the deadline.
inline constexpr const char* kDeadlineCaptionSeparator = ", срок ";

}  // namespace ortan
