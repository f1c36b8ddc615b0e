#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ortan {

// The networks whose clients check in without an access code, as the lab's PCs always have:
// "192.168.10.0/24", "2001:db8::/32", or one address.
class LabNetworks {
 public:
  // Adds a network; false when `cidr` is not an address with an optional prefix length.
  bool Add(std::string_view cidr);
  bool Contains(std::string_view address) const;
  bool Empty() const { return networks_.empty(); }

 private:
  struct Network {
    std::vector<unsigned char> bytes;  // 4 or 16
    int prefix;
  };
  static std::optional<std::vector<unsigned char>> BytesOf(std::string_view address);
  std::vector<Network> networks_;
};

}  // namespace ortan
