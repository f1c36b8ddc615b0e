/*
 * Checks the key a client is counted under: an IPv4 address stays whole, also when mapped into
 * IPv6, any other IPv6 address is cut to its /64, and text that is no address passes unchanged.
 */
#include "server/client_key.h"

#include <gtest/gtest.h>

namespace ortan {
namespace {

TEST(ClientKey, IsTheIpv4AddressOrTheIpv6Network) {
  struct Case {
    const char* address;
    const char* key;
  };
  for (const Case& c : {
           Case{"192.0.2.1", "192.0.2.1"},
           Case{"::ffff:192.0.2.1", "192.0.2.1"},
           Case{"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
           Case{"2001:db8:1:2::9", "2001:db8:1:2::/64"},
           Case{"2001:db8:1:3::9", "2001:db8:1:3::/64"},
           Case{"::1", "::/64"},
           Case{"not an address", "not an address"},
       }) {
    EXPECT_EQ(ClientKey(c.address), c.key) << c.address;
  }
}

}  // namespace
}  // namespace ortan
