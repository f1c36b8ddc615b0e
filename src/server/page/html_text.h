#pragma once

#include <string>
#include <string_view>

namespace ortan {

// UTF-8 text as HTML element content or a quoted attribute value.
std::string HtmlText(std::string_view text);

}  // namespace ortan
