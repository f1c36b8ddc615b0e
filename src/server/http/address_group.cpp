/*
 * Reduces addresses to the group they are counted under, with IPv4 and IPv6 in one 16-byte form.
 * ClientKey goes through GroupOf too, so its text keys follow the same grouping.
 */
#include "server/http/address_group.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace ortan {

namespace asio = boost::asio;

AddressGroup GroupOf(const asio::ip::address& address) {
  AddressGroup group;
  if (address.is_v4()) {
    group.bytes = asio::ip::make_address_v6(asio::ip::v4_mapped, address.to_v4()).to_bytes();
    return group;
  }
  group.bytes = address.to_v6().to_bytes();
  // The first 8 bytes are the /64. A v4-mapped address is left whole: its first 8 bytes are zero,
  // so clearing the rest would put all such clients in one group.
  if (!address.to_v6().is_v4_mapped()) std::fill(group.bytes.begin() + 8, group.bytes.end(), 0);
  return group;
}

std::string ClientKey(std::string_view address) {
  boost::system::error_code error;
  const asio::ip::address parsed = asio::ip::make_address(std::string(address), error);
  if (error) return std::string(address);
  const asio::ip::address_v6 group(GroupOf(parsed).bytes);
  if (group.is_v4_mapped())
    return asio::ip::make_address_v4(asio::ip::v4_mapped, group).to_string();
  return group.to_string() + "/64";
}

std::size_t AddressGroupHash::operator()(const AddressGroup& group) const {
  return std::hash<std::string_view>()(
      std::string_view(reinterpret_cast<const char*>(group.bytes.data()), group.bytes.size()));
}

}  // namespace ortan
