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

// The screen's setting as the system took it at sign-in: the setting a new window most likely
// gets, before there is one to ask.
Scaling ScreenScaling();

// The setting of the window itself, which follows the monitor it is on; where the system cannot
// tell (before Windows 10 1607), the screen's.
Scaling WindowScaling(HWND window);

// The outer rectangle of a window with that style around `client`, with the frame and caption
// sizes of `scaling`'s setting where the system can give them.
RECT FrameAround(RECT client, DWORD style, DWORD extendedStyle, Scaling scaling);

}  // namespace ortan::win32
