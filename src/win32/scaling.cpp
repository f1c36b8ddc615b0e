#include "win32/scaling.h"

#include "win32/memory_dc.h"

namespace ortan::win32 {

Scaling ScreenScaling() {
  const int dpi = GetDeviceCaps(MemoryDc(), LOGPIXELSY);
  return {dpi > 0 ? dpi : kDesignDpi};
}

}  // namespace ortan::win32
