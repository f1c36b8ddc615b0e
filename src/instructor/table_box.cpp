/*
 * Wraps ready table markup in a focusable region; the name is escaped, the table inserted
 * unchanged.
 */
#include "instructor/table_box.h"

#include "instructor/html_text.h"

namespace ortan {

std::string TableBox(std::string_view name, std::string_view table) {
  return "<div class=\"table-box\" tabindex=\"0\" role=\"region\" aria-label=\"" +
         HtmlEscaped(name) + "\">\n" + std::string(table) + "</div>\n";
}

}  // namespace ortan
