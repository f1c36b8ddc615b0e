#include "server/metrics/metrics_address.h"

#include <boost/asio/ip/address.hpp>
#include <string>

namespace ortan {

bool IsLoopbackAddress(std::string_view address) {
  boost::system::error_code error;
  const auto parsed = boost::asio::ip::make_address(std::string(address), error);
  if (error) return false;
  // An IPv4 address written as IPv6 (::ffff:127.0.0.1) is loopback as its IPv4 self.
  if (parsed.is_v6() && parsed.to_v6().is_v4_mapped()) {
    return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, parsed.to_v6())
        .is_loopback();
  }
  return parsed.is_loopback();
}

}  // namespace ortan
