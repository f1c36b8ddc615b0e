#pragma once

#include <windows.h>

namespace ortan::win32 {

// Window classes that paint themselves: the panels (button face in a raised bevel, the
// window's backgrounds with a silver-to-white gradient inside it) and the raised labels. A panel
// passes its children's notifications up to the top-level window, which handles them all.
inline constexpr const wchar_t* kPanelClass = L"OrtanPanel";
inline constexpr const wchar_t* kGradientPanelClass = L"OrtanGradientPanel";
inline constexpr const wchar_t* kRaisedLabelClass = L"OrtanRaisedLabel";

void RegisterPaintedControls(HINSTANCE instance);

// Fills `area` from silver at the top to white at the bottom.
void PaintGradient(HDC dc, const RECT& area);

}  // namespace ortan::win32
