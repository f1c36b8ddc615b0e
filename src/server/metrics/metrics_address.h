#pragma once

#include <string_view>

namespace ortan {

// Whether `address` (an IPv4 or IPv6 address as text, without brackets) is of the loopback
// interface, which only the machine's own processes reach.
bool IsLoopbackAddress(std::string_view address);

}  // namespace ortan
