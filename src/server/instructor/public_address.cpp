/*
 * Turns the configured text into a complete http or https address or into nothing, matching the
 * scheme, cutting out the host and then scanning the whole text for forbidden characters.
 */
#include "server/instructor/public_address.h"

#include <array>

namespace ortan {

namespace {

bool AllowedInUrl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte <= 0x20 || byte == 0x7f) return false;  // controls and the space
  static constexpr std::string_view kNever = "\"<>\\^`{|}";
  return kNever.find(c) == std::string_view::npos;
}

}  // namespace

std::optional<std::string> ParsePublicAddress(std::string_view text) {
  static constexpr std::array<std::string_view, 2> kSchemes = {"https://", "http://"};
  for (const std::string_view scheme : kSchemes) {
    if (!text.starts_with(scheme)) continue;
    const std::string_view rest = text.substr(scheme.size());
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    // A user part ("https://ours@theirs/") shows one host and opens another.
    if (host.empty() || host.find('@') != std::string_view::npos) return std::nullopt;
    for (const char c : text) {
      if (!AllowedInUrl(c)) return std::nullopt;
    }
    std::string address(text);
    if (host.size() == rest.size()) address += '/';
    return address;
  }
  return std::nullopt;
}

}  // namespace ortan
