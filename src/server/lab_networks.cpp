/*
 * Tests whether a client address lies in one of the configured networks. Add and Contains both
 * turn text into bytes through BytesOf, so the two sides compare in the same form.
 */
#include "server/lab_networks.h"

#include <boost/asio/ip/address.hpp>
#include <charconv>
#include <cstddef>

namespace ortan {

std::optional<std::vector<unsigned char>> LabNetworks::BytesOf(std::string_view address) {
  boost::system::error_code error;
  const auto parsed = boost::asio::ip::make_address(std::string(address), error);
  if (error) return std::nullopt;
  if (parsed.is_v4()) {
    const auto bytes = parsed.to_v4().to_bytes();
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
  }
  const auto v6 = parsed.to_v6();
  if (v6.is_v4_mapped()) {
    const auto bytes = boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, v6).to_bytes();
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
  }
  const auto bytes = v6.to_bytes();
  return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

bool LabNetworks::Add(std::string_view cidr) {
  const std::size_t slash = cidr.find('/');
  const auto bytes = BytesOf(cidr.substr(0, slash));
  if (!bytes) return false;
  const int bits = static_cast<int>(bytes->size() * 8);
  // Without a slash the full length stands, so the network is one address.
  int prefix = bits;
  if (slash != std::string_view::npos) {
    const std::string_view digits = cidr.substr(slash + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), prefix);
    if (error != std::errc() || end != digits.data() + digits.size() || prefix < 0 ||
        prefix > bits) {
      return false;
    }
  }
  networks_.push_back({*bytes, prefix});
  return true;
}

bool LabNetworks::Contains(std::string_view address) const {
  const auto bytes = BytesOf(address);
  if (!bytes) return false;
  for (const Network& network : networks_) {
    if (network.bytes.size() != bytes->size()) continue;
    bool inside = true;
    // Compares only the leading bits, so host bits in a stored network do not matter. Bit 10 is in
    // byte 1 under mask 0x20. Prefix 0 skips the loop and matches every address of that length.
    for (int bit = 0; bit < network.prefix && inside; ++bit) {
      const auto byte = static_cast<std::size_t>(bit / 8);
      const int mask = 0x80 >> (bit % 8);
      inside = ((network.bytes[byte] ^ (*bytes)[byte]) & mask) == 0;
    }
    if (inside) return true;
  }
  return false;
}

}  // namespace ortan
