/*
 * Finds the dots-per-inch setting of the screen or a window and the frame sizes that go with it.
 * The per-window functions are looked up by name, once each, since linking to them directly would
 * keep the program from starting on a system that lacks them. Without them the screen-wide calls
 * answer instead.
 */
#include "win32/scaling.h"

#include "win32/memory_dc.h"

namespace ortan::win32 {

namespace {

// A function of user32 that older systems lack, or null.
template <class Function>
Function User32Function(const char* name) {
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
  return reinterpret_cast<Function>(reinterpret_cast<void*>(found));
}

}  // namespace

Scaling ScreenScaling() {
  const int dpi = GetDeviceCaps(MemoryDc(), LOGPIXELSY);
  // A failed query gives 0 or less, which would scale everything to nothing.
  return {dpi > 0 ? dpi : kDesignDpi};
}

Scaling WindowScaling(HWND window) {
  using GetDpiForWindow = UINT(WINAPI*)(HWND);
  static const auto getDpi = User32Function<GetDpiForWindow>("GetDpiForWindow");
  const UINT dpi = getDpi == nullptr ? 0 : getDpi(window);
  return dpi > 0 ? Scaling{static_cast<int>(dpi)} : ScreenScaling();
}

RECT FrameAround(RECT client, DWORD style, DWORD extendedStyle, Scaling scaling) {
  using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjust = User32Function<AdjustForDpi>("AdjustWindowRectExForDpi");
  if (adjust == nullptr || !adjust(&client, style, FALSE, extendedStyle, scaling.dpi)) {
    // The older call knows no setting, so `scaling` has no effect here.
    AdjustWindowRectEx(&client, style, FALSE, extendedStyle);
  }
  return client;
}

}  // namespace ortan::win32
