/*
 * Escapes text for HTML in one pass over its bytes; bytes of multi-byte UTF-8 characters match no
 * case and are copied unchanged.
 */
#include "server/page/html_text.h"

namespace ortan {

std::string HtmlText(std::string_view text) {
  std::string html;
  html.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '"':
        html += "&quot;";
        break;
      default:
        html += c;
    }
  }
  return html;
}

}  // namespace ortan
