#pragma once

#include <windows.h>

#include <string_view>

namespace ortan::win32 {

// The parts of the window that are drawn rather than made of child windows: the panels and the
// labels. Each takes its rectangle in the coordinates of the device context it draws into.
// Panel3 alone is a child window, because it cuts off its buttons at its edges.
inline constexpr const wchar_t* kButtonPanelClass = L"OrtanButtonPanel";
void RegisterButtonPanelClass(HINSTANCE instance);

// Answers WM_PAINT: runs `paint` on the window's device context between BeginPaint and EndPaint.
template <typename Painter>
LRESULT PaintWindow(HWND window, Painter paint) {
  PAINTSTRUCT paintStruct;
  HDC dc = BeginPaint(window, &paintStruct);
  paint(dc);
  EndPaint(window, &paintStruct);
  return 0;
}

// A panel: a raised bevel around button face, or around the window's silver-to-white gradient.
enum class PanelFill { ButtonFace, Gradient };
void PaintPanel(HDC dc, const RECT& frame, PanelFill fill);

// A raised label: a plate in the active-border colour with a bevel whose light edge has the menu
// colour; the caption is centred, raised by a copy in the caption-text colour one pixel up and to
// the left.
void PaintRaisedLabel(HDC dc, const RECT& plate, std::wstring_view caption, HFONT font);

// A verdict: text on white from the top left corner of `area`, black or, when the label is
// disabled, grey.
void PaintVerdictLabel(HDC dc, const RECT& area, std::wstring_view text, HFONT font, bool enabled);

// The size that `text` takes in `font`.
SIZE MeasureText(HDC dc, std::wstring_view text, HFONT font);

}  // namespace ortan::win32
