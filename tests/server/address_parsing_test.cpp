/*
 * Checks the two parsers of network text in the server with tables of good and bad input:
 * LabNetworks, which collects networks and tells whether an address lies in one, and
 * ParseListenAddress, which splits an address from its port.
 */
#include <gtest/gtest.h>

#include "server/lab_networks.h"
#include "server/listen_address.h"

namespace ortan {
namespace {

TEST(LabNetworksTest, AddressesInsideAndOutside) {
  LabNetworks lab;
  ASSERT_TRUE(lab.Add("10.1.2.0/24"));
  ASSERT_TRUE(lab.Add("192.168.0.7"));
  ASSERT_TRUE(lab.Add("2001:db8::/32"));
  ASSERT_TRUE(lab.Add("172.16.0.0/12"));
  const struct {
    const char* address;
    bool inside;
  } cases[] = {
      {"10.1.2.0", true},     {"10.1.2.255", true},      {"10.1.3.0", false},
      {"192.168.0.7", true},  {"192.168.0.8", false},    {"2001:db8::1", true},
      {"2001:db9::1", false}, {"::ffff:10.1.2.9", true}, {"172.31.255.255", true},
      {"172.32.0.0", false},  {"not an address", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(lab.Contains(c.address), c.inside) << c.address;
}

TEST(LabNetworksTest, MalformedNetworksAreRefused) {
  LabNetworks lab;
  for (const char* bad :
       {"10.1.2.0/33", "10.1.2.0/", "10.1.2.0/-1", "10.1.2/24", "lab", "::/129", "10.0.0.0/8x"}) {
    EXPECT_FALSE(lab.Add(bad)) << bad;
  }
  // A refused network must leave nothing behind in the list.
  EXPECT_TRUE(lab.Empty());
  ASSERT_TRUE(lab.Add("0.0.0.0/0"));
  EXPECT_TRUE(lab.Contains("203.0.113.5"));
  // A prefix of length 0 takes in IPv4 addresses but does not reach over to IPv6.
  EXPECT_FALSE(lab.Contains("2001:db8::1"));
}

TEST(ListenAddressTest, AddressAndPort) {
  // An IPv6 address needs brackets, because its own colons would hide where the port starts. Port
  // 0 is accepted and 65536 is not.
  const struct {
    const char* text;
    std::optional<std::pair<std::string, int>> parsed;
  } cases[] = {
      {"127.0.0.1:8080", std::pair<std::string, int>{"127.0.0.1", 8080}},
      {"0.0.0.0:0", std::pair<std::string, int>{"0.0.0.0", 0}},
      {"[::1]:8443", std::pair<std::string, int>{"::1", 8443}},
      {"::1:8443", std::nullopt},
      {"127.0.0.1", std::nullopt},
      {"127.0.0.1:", std::nullopt},
      {"127.0.0.1:65536", std::nullopt},
      {"127.0.0.1:80x", std::nullopt},
      {":8080", std::nullopt},
      {"[]:8080", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseListenAddress(c.text);
    // Stops here on a mismatch, so that c.parsed is known to hold a value when it is dereferenced
    // below.
    ASSERT_EQ(parsed.has_value(), c.parsed.has_value()) << c.text;
    if (parsed) {
      EXPECT_EQ(parsed->address, c.parsed->first);
      EXPECT_EQ(parsed->port, c.parsed->second);
    }
  }
}

}  // namespace
}  // namespace ortan
