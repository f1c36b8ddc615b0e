#pragma once

#include <string_view>

namespace ortan {

// The page's script (student.js), embedded at build time.
std::string_view StudentPageScript();

}  // namespace ortan
