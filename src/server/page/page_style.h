#pragma once

#include <string>

namespace ortan {

// The page's style sheet: one rule per panel and control at its place in the design.
std::string StudentPageCss();

}  // namespace ortan
