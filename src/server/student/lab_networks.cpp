/*
 * Decides whether a client address lies in one of the configured networks. Add and Contains both
 * turn text into bytes through BytesOf, so an IPv4 address compares alike whether it arrives plain
 * or IPv4-mapped. networks_ keeps what Add accepted, in order and with duplicates, and Contains
 * searches it bit by bit.
 */
#include "server/student/lab_networks.h"

#include <algorithm>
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
  // An IPv4-mapped address is reduced to its 4 IPv4 bytes, so a prefix given with it in Add counts
  // IPv4 bits: /24 is taken, /120 is malformed.
  if (v6.is_v4_mapped()) {
    const auto bytes = boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, v6).to_bytes();
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
  }
  const auto bytes = v6.to_bytes();
  return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

LabNetworkAdded LabNetworks::Add(std::string_view cidr, WideNetworks wide) {
  const std::size_t slash = cidr.find('/');
  const auto bytes = BytesOf(cidr.substr(0, slash));
  if (!bytes) return LabNetworkAdded::kMalformed;
  const int bits = static_cast<int>(bytes->size() * 8);
  int prefix = bits;
  if (slash != std::string_view::npos) {
    const std::string_view digits = cidr.substr(slash + 1);
    // The whole text after the slash must be a number: an empty one gives an error, `24x` stops
    // before the end, and `-1` parses but falls below 0.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), prefix);
    if (error != std::errc() || end != digits.data() + digits.size() || prefix < 0 ||
        prefix > bits) {
      return LabNetworkAdded::kMalformed;
    }
  }
  const int widest = bytes->size() == 4 ? kWidestIPv4Prefix : kWidestIPv6Prefix;
  if (prefix < widest && wide == WideNetworks::kRefused) return LabNetworkAdded::kTooWide;
  // Bits past the prefix are kept, not cleared: Contains does not look at them, but Names shows
  // them.
  networks_.push_back({*bytes, prefix});
  return LabNetworkAdded::kAdded;
}

bool LabNetworks::Contains(std::string_view address) const {
  const auto bytes = BytesOf(address);
  if (!bytes) return false;
  for (const Network& network : networks_) {
    if (network.bytes.size() != bytes->size()) continue;
    bool inside = true;
    // A /20 compares bits 0 to 19: bytes 0 and 1 whole, then byte 2 under masks 0x80 to 0x10. A /0
    // runs no round, so any address of that family matches.
    for (int bit = 0; bit < network.prefix && inside; ++bit) {
      const auto byte = static_cast<std::size_t>(bit / 8);
      const int mask = 0x80 >> (bit % 8);
      inside = ((network.bytes[byte] ^ (*bytes)[byte]) & mask) == 0;
    }
    if (inside) return true;
  }
  return false;
}

std::vector<std::string> LabNetworks::Names() const {
  std::vector<std::string> names;
  for (const Network& network : networks_) {
    std::string address;
    if (network.bytes.size() == 4) {
      boost::asio::ip::address_v4::bytes_type bytes{};
      std::copy(network.bytes.begin(), network.bytes.end(), bytes.begin());
      address = boost::asio::ip::address_v4(bytes).to_string();
    } else {
      boost::asio::ip::address_v6::bytes_type bytes{};
      std::copy(network.bytes.begin(), network.bytes.end(), bytes.begin());
      address = boost::asio::ip::address_v6(bytes).to_string();
    }
    names.push_back(address + "/" + std::to_string(network.prefix));
  }
  return names;
}

}  // namespace ortan
