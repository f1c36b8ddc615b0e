/*
 * The first variable that is set and not empty decides alone: with LC_ALL=en_US.UTF-8,
 * LANG=ru_RU.UTF-8 is never looked at.
 */
#include <cstdlib>
#include <string_view>

#include "platform/user_language.h"

namespace ortan {

bool UserLanguageIsRussian() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return std::string_view(value).starts_with("ru");
  }
  return false;
}

}  // namespace ortan
