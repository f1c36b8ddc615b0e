#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ortan {

// The address the students open, as the operator configures it for the code slips:
// "https://ortan.example.edu:8443/" (a "/" is added after a bare host). Nothing for anything but
// an http or https URL with a host and no user part, or with spaces, controls or characters that
// a URL never holds unescaped.
std::optional<std::string> ParsePublicAddress(std::string_view text);

}  // namespace ortan
