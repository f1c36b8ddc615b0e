#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace ortan {

// The headers every answer carries: the pages load nothing from elsewhere, run no inline script,
// are framed by no one and tell other sites nothing of where a visitor came from; over TLS,
// browsers keep to HTTPS.
std::vector<std::pair<std::string_view, std::string_view>> SecurityHeaders(bool secure);

}  // namespace ortan
