/*
 * Parses the address text and reduces it to one canonical spelling per client, so that different
 * spellings of one address count together.
 */
#include "server/client_key.h"

#include <algorithm>
#include <boost/asio/ip/address.hpp>

namespace ortan {

std::string ClientKey(std::string_view address) {
  namespace ip = boost::asio::ip;
  boost::system::error_code error;
  const ip::address parsed = ip::make_address(std::string(address), error);
  if (error) return std::string(address);
  if (parsed.is_v4()) return parsed.to_v4().to_string();
  const ip::address_v6 v6 = parsed.to_v6();
  if (v6.is_v4_mapped()) return ip::make_address_v4(ip::v4_mapped, v6).to_string();
  ip::address_v6::bytes_type bytes = v6.to_bytes();
  // Bytes 8 to 15 are the host half: 2001:db8:1:2:3:4:5:6 becomes 2001:db8:1:2::.
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  return ip::address_v6(bytes).to_string() + "/64";
}

}  // namespace ortan
