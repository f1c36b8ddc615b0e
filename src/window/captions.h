#pragma once

namespace ortan {

// The texts the window sets at run time.
inline constexpr const char* kCorrectCaption = "ВЕРНО";
inline constexpr const char* kWrongCaption = "ОШИБКА";
// Followed by the check count at a confirmed check-in.
inline constexpr const char* kCountCaptionPrefix = "ОТВЕТЫ: попыток ";

}  // namespace ortan
