#pragma once

#include <string>
#include <string_view>

#include "instructor/translation.h"

namespace ortan {

// What the head of a page holds besides its charset. A page that the service serves under its
// Content-Security-Policy links its style and its script; a page written to a file holds its
// style, so that it needs nothing beside it.
struct PageHead {
  Language language = Language::Russian;
  std::string_view title{};  // plain text
  // The viewport as wide as the device's: a page read on a phone as well as on a PC.
  bool fitsTheScreen = false;
  std::string_view stylesheet{};  // the address of the page's style sheet; none when empty
  std::string_view style{};       // the page's own style; none when empty
  std::string_view script{};      // the address of a script run once the page is read
};

// The start of an HTML page up to and including its <body> tag.
std::string HtmlPageStart(const PageHead& head);
inline constexpr std::string_view kHtmlPageEnd = "</body>\n</html>\n";

}  // namespace ortan
