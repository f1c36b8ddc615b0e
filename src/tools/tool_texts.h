#pragma once

#include "instructor/translation.h"

namespace ortan {

// The tool's own texts: its help, its options and its commands' results and messages.
const Catalogue& ToolCatalogue();
inline Texts ToolTexts(Language language) {
  return {ToolCatalogue(), language};
}

}  // namespace ortan
