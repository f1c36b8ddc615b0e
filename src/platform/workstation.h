#pragma once

#include <string>

namespace ortan {

// Who is at work, for the check journal: the computer's network name and the user's login name,
// in UTF-8; "?" when the system does not say.
std::string ComputerName();
std::string UserName();

}  // namespace ortan
