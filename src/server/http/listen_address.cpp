/*
 * Splits text such as "[::1]:8080" into address and port, or gives nothing when its form is wrong;
 * whether the address is a real one is not checked.
 */
#include "server/http/listen_address.h"

#include <charconv>

namespace ortan {

std::optional<ListenAddress> ParseListenAddress(std::string_view text) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  std::string_view address = text.substr(0, colon);
  if (address.front() == '[') {
    if (address.size() < 3 || address.back() != ']') return std::nullopt;
    address = address.substr(1, address.size() - 2);
  } else if (address.find(':') != std::string_view::npos) {
    return std::nullopt;  // an IPv6 address needs its brackets
  }
  const std::string_view digits = text.substr(colon + 1);
  unsigned int port = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  // from_chars stops at the first character that is no digit, so "80x" leaves `end` short; "65536"
  // parses but is past the last port.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
      port > 65535) {
    return std::nullopt;
  }
  return ListenAddress{std::string(address), static_cast<unsigned short>(port)};
}

}  // namespace ortan
