#pragma once

#include <chrono>
#include <string_view>

#include "client/service_address.h"

namespace ortan {

// What the settings file says:
//   [service]
//   address = https://ortan.example.edu/
//   timeout = 20        ; seconds, optional
struct ClientSettings {
  ServiceAddress service;
  std::chrono::seconds timeout{20};
};

inline constexpr std::chrono::seconds kLongestTimeout{300};

// Reads the settings file's text (UTF-8, with or without a byte order mark; ";" and "#" begin a
// comment line; names of sections and settings in any case). Anything it does not know is an
// error rather than ignored, so that a misspelt setting is not silently left out. Throws
// std::invalid_argument with a message for a person (Russian).
ClientSettings ReadClientSettings(std::string_view text);

}  // namespace ortan
