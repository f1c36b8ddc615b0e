#pragma once

namespace ortan {

// Whether the user's language is Russian: on Windows the user interface language, elsewhere the
// first of LC_ALL, LC_MESSAGES and LANG that is set.
bool UserLanguageIsRussian();

}  // namespace ortan
