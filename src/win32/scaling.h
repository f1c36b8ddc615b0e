#pragma once

#include <windows.h>

namespace ortan::win32 {

// The window is laid out in pixels at 96 dots per inch; at another setting every position, size
// and font height grows or shrinks in proportion.
inline constexpr int kDesignDpi = 96;

struct Scaling {
  int dpi = kDesignDpi;
  // `designDpi`: the setting the value was laid out for (the about box was drawn at 120).
  int operator()(int pixels, int designDpi = kDesignDpi) const {
    return MulDiv(pixels, dpi, designDpi);
  }
};

// The setting of the primary screen, which the window starts on.
Scaling ScreenScaling();

}  // namespace ortan::win32
