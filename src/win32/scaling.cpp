#include "win32/scaling.h"

namespace ortan::win32 {

Scaling ScreenScaling() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return {dpi > 0 ? dpi : kDesignDpi};
}

}  // namespace ortan::win32
