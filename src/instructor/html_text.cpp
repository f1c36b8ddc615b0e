/*
 * Copies text byte by byte, replacing what HTML would read as markup and leaving the bytes of
 * longer UTF-8 characters as they are.
 */
#include "instructor/html_text.h"

namespace ortan {

std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters without the cast. Tabs and line ends are replaced too.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          escaped += "\xEF\xBF\xBD";
        } else {
          escaped += c;
        }
    }
  }
  return escaped;
}

}  // namespace ortan
