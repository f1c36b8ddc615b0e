#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ortan {

// Whether a network wider than a lab's may be named: an IPv4 network wider than a /8 or an IPv6
// one wider than a /32 holds more than any university has, the whole Internet at /0.
enum class WideNetworks { kRefused, kAllowed };

// What became of a network given to LabNetworks::Add.
enum class LabNetworkAdded { kAdded, kMalformed, kTooWide };

// The networks whose clients check in without an access code, as the lab's PCs always have:
// "192.168.10.0/24", "2001:db8::/32", or one address.
class LabNetworks {
 public:
  static constexpr int kWidestIPv4Prefix = 8;
  static constexpr int kWidestIPv6Prefix = 32;

  // Adds `cidr`, an address with an optional prefix length, unless it is malformed or, without
  // WideNetworks::kAllowed, wider than a lab's.
  LabNetworkAdded Add(std::string_view cidr, WideNetworks wide = WideNetworks::kRefused);
  bool Contains(std::string_view address) const;
  bool Empty() const { return networks_.empty(); }
  // The networks added, each as ADDRESS/PREFIX, in their order.
  std::vector<std::string> Names() const;

 private:
  struct Network {
    std::vector<unsigned char> bytes;  // 4 or 16
    int prefix;
  };
  static std::optional<std::vector<unsigned char>> BytesOf(std::string_view address);
  std::vector<Network> networks_;
};

}  // namespace ortan
