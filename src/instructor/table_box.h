#pragma once

#include <string>
#include <string_view>

namespace ortan {

// A table in a box of its own (class "table-box"), which scrolls it sideways on a screen
// narrower than the table, not the page. The box takes the keyboard's focus, so that the arrow
// keys scroll it too, and is named `name` (plain text) for those who hear the page.
std::string TableBox(std::string_view name, std::string_view table);

}  // namespace ortan
