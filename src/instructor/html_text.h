#pragma once

#include <string>
#include <string_view>

namespace ortan {

// Text for HTML content and attribute values. Control characters (only a damaged register has
// them in a name) become U+FFFD so that the page stays well formed.
std::string HtmlEscaped(std::string_view text);

}  // namespace ortan
