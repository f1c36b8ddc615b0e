#pragma once

#include <string>
#include <string_view>

namespace ortan {

// The key under which the service counts a client: its IPv4 address (also when it arrives
// mapped into IPv6), or the /64 network of an IPv6 address ("2001:db8:1:2::/64"), since one
// subscriber is commonly handed a whole /64. Text that is no address is its own key.
std::string ClientKey(std::string_view address);

}  // namespace ortan
