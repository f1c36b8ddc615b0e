#pragma once

#include <string>
#include <string_view>

#include "server/http_types.h"

namespace ortan {

// The form that asks for a group's code sheet, carrying `formToken`.
std::string CodesSection(std::string_view formToken);

// The access codes of `group` as a sheet to print and hand out.
HttpResponse CodeSheet(int group);

}  // namespace ortan
