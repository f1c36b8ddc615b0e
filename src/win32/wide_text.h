#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ortan::win32 {

// A UTF-8 text of the design as a null-terminated UTF-16 string, converted while compiling, so
// that the window passes its texts to Windows as they are. `Capacity` counts the terminator; a
// UTF-8 text never needs more UTF-16 units than it has bytes.
template <std::size_t Capacity>
struct WideText {
  std::array<wchar_t, Capacity> units{};

  constexpr const wchar_t* c_str() const { return units.data(); }
};

template <std::size_t Capacity>
constexpr WideText<Capacity> Widen(std::string_view utf8) {
  if (utf8.size() >= Capacity) throw "text longer than its capacity";
  WideText<Capacity> wide;
  std::size_t out = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += length;
    if (code >= 0x10000) {
      code -= 0x10000;
      wide.units[out++] = static_cast<wchar_t>(0xD800 + (code >> 10));
      wide.units[out++] = static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
    } else {
      wide.units[out++] = static_cast<wchar_t>(code);
    }
  }
  return wide;
}

// The capacity that holds the longest of `texts`.
template <class Range, class Text>
constexpr std::size_t WideCapacity(const Range& range, Text text) {
  std::size_t longest = 0;
  for (const auto& item : range)
    longest = text(item).size() > longest ? text(item).size() : longest;
  return longest + 1;
}

}  // namespace ortan::win32
