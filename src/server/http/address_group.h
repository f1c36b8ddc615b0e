#pragma once

#include <array>
#include <boost/asio/ip/address.hpp>
#include <cstddef>
#include <string>
#include <string_view>

namespace ortan {

// The clients whose connections count together: one IPv4 address (also when it arrives
// v4-mapped), or one IPv6 /64, the least a network hands one subscriber, who may pick any address
// in it.
struct AddressGroup {
  std::array<unsigned char, 16> bytes{};  // v4-mapped for IPv4; for IPv6 the host half is zero

  friend bool operator==(const AddressGroup&, const AddressGroup&) = default;
};

AddressGroup GroupOf(const boost::asio::ip::address& address);

// The group as the service's limiters count it: the IPv4 address, or the /64 network of an IPv6
// address ("2001:db8:1:2::/64"). Text that is no address is its own key.
std::string ClientKey(std::string_view address);

struct AddressGroupHash {
  std::size_t operator()(const AddressGroup& group) const;
};

}  // namespace ortan
