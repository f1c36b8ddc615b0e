/*
 * Checks how the server reads addresses given as text: the networks of a lab, the address to
 * listen on and the public URL. Each test runs a table of cases, most of them at the edge of what
 * is accepted. LabNetworks is the one with state: Add reports its verdict and keeps a network only
 * when it accepts it, and Contains then asks about a client's address. The two parsers return
 * nullopt for text they refuse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/http/listen_address.h"
#include "server/instructor/public_address.h"
#include "server/student/lab_networks.h"

namespace ortan {
namespace {

TEST(LabNetworksTest, AddressesInsideAndOutside) {
  LabNetworks lab;
  for (const char* network : {"10.1.2.0/24", "192.168.0.7", "2001:db8::/32", "172.16.0.0/12"}) {
    ASSERT_EQ(lab.Add(network), LabNetworkAdded::kAdded) << network;
  }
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
  // Names come back in the order they were added, and a single address is written as a network of
  // its own, with /32.
  EXPECT_EQ(lab.Names(), (std::vector<std::string>{"10.1.2.0/24", "192.168.0.7/32", "2001:db8::/32",
                                                   "172.16.0.0/12"}));
}

TEST(LabNetworksTest, MalformedNetworksAreRefused) {
  LabNetworks lab;
  for (const char* bad :
       {"10.1.2.0/33", "10.1.2.0/", "10.1.2.0/-1", "10.1.2/24", "lab", "::/129", "10.0.0.0/8x"}) {
    EXPECT_EQ(lab.Add(bad), LabNetworkAdded::kMalformed) << bad;
  }
  // A refused network leaves nothing behind.
  EXPECT_TRUE(lab.Empty());
}

// Wider than a /8 (IPv4) or a /32 (IPv6) is more than a lab: refused unless confirmed.
TEST(LabNetworksTest, WideNetworksNeedConfirming) {
  const struct {
    const char* network;
    LabNetworkAdded unconfirmed;
  } cases[] = {
      {"0.0.0.0/0", LabNetworkAdded::kTooWide},     {"::/0", LabNetworkAdded::kTooWide},
      {"10.0.0.0/7", LabNetworkAdded::kTooWide},    {"2001:db8::/31", LabNetworkAdded::kTooWide},
      {"128.0.0.0/1", LabNetworkAdded::kTooWide},   {"10.0.0.0/8", LabNetworkAdded::kAdded},
      {"2001:db8::/32", LabNetworkAdded::kAdded},   {"10.1.2.3", LabNetworkAdded::kAdded},
      {"::ffff:10.1.2.3", LabNetworkAdded::kAdded}, {"0.0.0.0/0x", LabNetworkAdded::kMalformed},
  };
  for (const auto& c : cases) {
    // Fresh objects for each case, so that Empty() tells about this one network alone.
    LabNetworks refusing;
    EXPECT_EQ(refusing.Add(c.network), c.unconfirmed) << c.network;
    EXPECT_EQ(refusing.Empty(), c.unconfirmed != LabNetworkAdded::kAdded) << c.network;
    LabNetworks confirmed;
    const LabNetworkAdded allowed = c.unconfirmed == LabNetworkAdded::kMalformed
                                        ? LabNetworkAdded::kMalformed
                                        : LabNetworkAdded::kAdded;
    EXPECT_EQ(confirmed.Add(c.network, WideNetworks::kAllowed), allowed) << c.network;
  }
  LabNetworks everyone;
  ASSERT_EQ(everyone.Add("0.0.0.0/0", WideNetworks::kAllowed), LabNetworkAdded::kAdded);
  EXPECT_TRUE(everyone.Contains("203.0.113.5"));
  // The widest IPv4 network still covers no IPv6 address; that takes ::/0.
  EXPECT_FALSE(everyone.Contains("2001:db8::1"));
}

TEST(ListenAddressTest, AddressAndPort) {
  // An IPv6 address needs its brackets, since in ::1:8443 nothing shows where the address ends,
  // and they are gone from the result. Port 0 is accepted and 65535 is the largest that fits, so
  // 65536 is refused.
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
    // Stops the test when the two disagree, since c.parsed is read below without a further check.
    ASSERT_EQ(parsed.has_value(), c.parsed.has_value()) << c.text;
    if (parsed) {
      EXPECT_EQ(parsed->address, c.parsed->first);
      EXPECT_EQ(parsed->port, c.parsed->second);
    }
  }
}

TEST(PublicAddressTest, AnHttpUrlWithAHost) {
  const struct {
    const char* text;
    std::optional<std::string> address;
  } cases[] = {
      {"https://ortan.example.edu:8443/", "https://ortan.example.edu:8443/"},
      {"https://ortan.example.edu", "https://ortan.example.edu/"},
      {"http://10.1.2.3:8080/ortan/", "http://10.1.2.3:8080/ortan/"},
      {"https://[2001:db8::1]:8443/", "https://[2001:db8::1]:8443/"},
      {"ortan.example.edu", std::nullopt},
      {"ftp://ortan.example.edu/", std::nullopt},
      {"https://", std::nullopt},
      {"https:///path", std::nullopt},
      {"https://ours.example@theirs.example/", std::nullopt},
      {"https://ortan.example.edu/ a", std::nullopt},
      {"https://ortan.example.edu/\"><script>", std::nullopt},
      {"https://ortan.example.edu/\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParsePublicAddress(c.text), c.address) << c.text;
}

}  // namespace
}  // namespace ortan
