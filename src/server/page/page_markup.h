#pragma once

#include <string>

namespace ortan {

// The page's HTML: the window's panels and controls in the design's tab order, the access code
// field, the about box and the message boxes.
std::string StudentPageHtml();

}  // namespace ortan
