#pragma once

#include <windows.h>

namespace ortan::win32 {

// A device context of the screen that belongs to no window, for reading the screen's settings and
// measuring text. A window's device context gives the same answers but costs more to get: the
// window system prepares it for drawing on the screen.
class MemoryDc {
 public:
  MemoryDc() : dc_(CreateCompatibleDC(nullptr)) {}
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
  ~MemoryDc() { DeleteDC(dc_); }

  operator HDC() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace ortan::win32
