#pragma once

#include <string>

namespace ortan {

// The page's layout below the window's width (a phone): the same controls, captions, order and
// states, laid out to fit the screen's width with targets a finger can hit. The window's own
// layout stays as it is at the window's width and above.
std::string NarrowLayoutCss();

}  // namespace ortan
