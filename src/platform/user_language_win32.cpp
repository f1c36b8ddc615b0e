/*
 * Compares the primary language only, so the regional variant does not matter.
 */
#include <windows.h>

#include "platform/user_language.h"

namespace ortan {

bool UserLanguageIsRussian() {
  return PRIMARYLANGID(::GetUserDefaultUILanguage()) == LANG_RUSSIAN;
}

}  // namespace ortan
