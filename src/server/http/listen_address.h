#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ortan {

struct ListenAddress {
  std::string address;
  unsigned short port = 0;
};

// "127.0.0.1:8080", "0.0.0.0:443", "[::1]:8080"; nullopt for anything else.
std::optional<ListenAddress> ParseListenAddress(std::string_view text);

}  // namespace ortan
