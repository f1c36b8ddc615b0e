#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ortan {

// Where the service answers: "http://host[:port]/" for its course at "/", or a named course's
// "https://host[:port]/c/NAME/".
struct ServiceAddress {
  bool tls = false;
  std::string host;  // a name, an IPv4 address or an IPv6 address (without its brackets)
  std::uint16_t port = 0;
  std::string basePath;  // "" or "/c/NAME" without a trailing slash; the API's paths follow it
  std::string text;      // as written, for the messages
};

// Throws std::invalid_argument with a message for a person (Russian) when `text` is not such an
// address.
ServiceAddress ParseServiceAddress(std::string_view text);

}  // namespace ortan
