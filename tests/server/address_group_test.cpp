// Which client addresses share their per-address limits.
#include "server/http/address_group.h"

#include <gtest/gtest.h>

namespace ortan {
namespace {

// Takes text to keep the cases short. The ortan:: is needed: this function hides the one of the
// same name outside. make_address throws on text that is no address.
AddressGroup GroupOf(const char* address) {
  return ortan::GroupOf(boost::asio::ip::make_address(address));
}

TEST(AddressGroup, IsOneIPv4AddressOrOneIPv6Slash64) {
  struct Case {
    const char* first;
    const char* second;
    bool together;
  } cases[] = {
      {"192.0.2.7", "192.0.2.7", true},
      {"192.0.2.7", "192.0.2.8", false},
      {"192.0.2.7", "::ffff:192.0.2.7", true},  // v4-mapped, as a dual-stack socket sees it
      {"::ffff:192.0.2.7", "::ffff:192.0.2.8", false},
      {"2001:db8:1:2::1", "2001:db8:1:2:ffff:ffff:ffff:ffff", true},
      {"2001:db8:1:2::1", "2001:db8:1:3::1", false},
      {"2001:db8:1:2::1", "2001:db9:1:2::1", false},
      {"::1", "::1", true},
      {"::1", "127.0.0.1", false},
      {"0.0.0.1", "::1", false},  // IPv4 never shares with the IPv6 /64 of zeros
      {"::ffff:0:0", "::1", false},
  };
  // For IPv6 the first four groups decide: 2001:db8:1:2::1 shares with any end after 2001:db8:1:2,
  // but not with 2001:db8:1:3::1.
  for (const Case& c : cases) {
    EXPECT_EQ(GroupOf(c.first) == GroupOf(c.second), c.together) << c.first << " " << c.second;
    if (c.together) {
      // Equal groups must hash alike or a hash table would miss them. Different groups may
      // collide, so their hashes are not compared.
      EXPECT_EQ(AddressGroupHash()(GroupOf(c.first)), AddressGroupHash()(GroupOf(c.second)));
    }
  }
}

// The key is text: a mapped IPv4 address gives the same key as the plain one, and text that is no
// address comes back unchanged.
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
