#pragma once

#include <array>
#include <cstdint>

namespace ortan {

// One size of the program's icon: size × size pixels, row by row, premultiplied ARGB.
struct IconPixels {
  int size;
  const std::uint32_t* argb;
};

inline constexpr std::size_t kProgramIconSizes = 4;

// The icon at 16, 32, 48 and 64 pixels, rendered from packaging/ortan.svg by scripts/make-icons.
extern const std::array<IconPixels, kProgramIconSizes> kProgramIconPixels;

}  // namespace ortan
