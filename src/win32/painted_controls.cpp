/*
 * Draws the panels and labels with GDI and supplies the window class of the one panel that is a
 * child window. Bevels, plates and the gradient are all made of solid rectangles from FillSolid.
 * The label painters put the previous font back but leave the colours and the background mode
 * changed, so code that draws text after them must set its own.
 */
#include "win32/painted_controls.h"

#include <algorithm>

#include "window/design_types.h"

namespace ortan::win32 {

namespace {

constexpr COLORREF ToColorRef(Rgb colour) {
  return RGB(colour.red, colour.green, colour.blue);
}

// The design's own colours; the others are the system's scheme.
constexpr COLORREF kTop = ToColorRef(kGradientTop);
constexpr COLORREF kBottom = ToColorRef(kGradientBottom);
constexpr COLORREF kVerdict = ToColorRef(kVerdictBackground);

int Blend(int from, int to, LONG step, LONG steps) {
  // Multiplies before dividing, as step / steps alone would be 0 in whole numbers. From 100 to
  // 200, step 3 of 10 gives 100 + 300 / 10 = 130.
  return from + static_cast<int>((to - from) * step / steps);
}

void FillSolid(HDC dc, const RECT& area, COLORREF colour) {
  // An opaque text output without text fills the rectangle with the background colour, so no brush
  // has to be made and deleted. The colour stays set afterwards, and PaintVerdictLabel builds on
  // that.
  SetBkColor(dc, colour);
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
}

// Light along the top and left edges, shadow along the bottom and right.
void DrawBevel(HDC dc, const RECT& frame, COLORREF light, COLORREF shadow) {
  // The strips are one pixel thick. The shadow is drawn last and so takes the top right and bottom
  // left corners, where the strips cross.
  FillSolid(dc, {frame.left, frame.top, frame.right, frame.top + 1}, light);
  FillSolid(dc, {frame.left, frame.top, frame.left + 1, frame.bottom}, light);
  FillSolid(dc, {frame.left, frame.bottom - 1, frame.right, frame.bottom}, shadow);
  FillSolid(dc, {frame.right - 1, frame.top, frame.right, frame.bottom}, shadow);
}

void DrawCaption(HDC dc, std::wstring_view text, RECT area, UINT format) {
  ::DrawTextW(dc, text.data(), static_cast<int>(text.size()), &area, format);
}

// Fills `area` from silver at the top to white at the bottom, a line at a time; only the lines
// that reach into the part being painted.
void PaintGradient(HDC dc, const RECT& area) {
  const LONG steps = area.bottom - area.top;
  RECT clip;
  GetClipBox(dc, &clip);
  const LONG first = std::max(0L, clip.top - area.top);
  const LONG end = std::min(steps, clip.bottom - area.top);
  for (LONG y = first; y < end; ++y) {
    const COLORREF colour = RGB(Blend(GetRValue(kTop), GetRValue(kBottom), y, steps),
                                Blend(GetGValue(kTop), GetGValue(kBottom), y, steps),
                                Blend(GetBValue(kTop), GetBValue(kBottom), y, steps));
    FillSolid(dc, {area.left, area.top + y, area.right, area.top + y + 1}, colour);
  }
}

// A button panel passes its buttons' clicks on to the window, which handles them all.
LRESULT CALLBACK ButtonPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // The message goes on unchanged, so the window sees the button's own identifier and handle
      // as if the button were its direct child.
      return SendMessageW(GetParent(panel), message, wParam, lParam);
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers everything
    case WM_PAINT:
      return PaintWindow(panel, [panel](HDC dc) {
        RECT frame;
        GetClientRect(panel, &frame);
        PaintPanel(dc, frame, PanelFill::ButtonFace);
      });
    default:
      return DefWindowProcW(panel, message, wParam, lParam);
  }
}

}  // namespace

void RegisterButtonPanelClass(HINSTANCE instance) {
  // No background brush is set, because ButtonPanelProc answers WM_ERASEBKGND itself.
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = ButtonPanelProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kButtonPanelClass;
  RegisterClassExW(&windowClass);  // fails harmlessly for a second window
}

void PaintPanel(HDC dc, const RECT& frame, PanelFill fill) {
  DrawBevel(dc, frame, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
  RECT inside = frame;
  // Leaves out the one-pixel bevel, which the fill would otherwise paint over.
  InflateRect(&inside, -1, -1);
  if (fill == PanelFill::Gradient) {
    PaintGradient(dc, inside);
  } else {
    FillSolid(dc, inside, GetSysColor(COLOR_BTNFACE));
  }
}

void PaintRaisedLabel(HDC dc, const RECT& plate, std::wstring_view caption, HFONT font) {
  FillSolid(dc, plate, GetSysColor(COLOR_ACTIVEBORDER));
  DrawBevel(dc, plate, GetSysColor(COLOR_MENU), GetSysColor(COLOR_BTNSHADOW));

  const HGDIOBJ previous = SelectObject(dc, font);
  // Without this the second caption's background would wipe out the copy drawn before it.
  SetBkMode(dc, TRANSPARENT);
  const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  // The shifted copy is drawn first, so that the caption proper covers it where they overlap and
  // only its upper left edges show.
  RECT raised = plate;
  OffsetRect(&raised, -1, -1);
  SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
  DrawCaption(dc, caption, raised, format);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  DrawCaption(dc, caption, plate, format);
  SelectObject(dc, previous);
}

void PaintVerdictLabel(HDC dc, const RECT& area, std::wstring_view text, HFONT font, bool enabled) {
  FillSolid(dc, area, kVerdict);
  const HGDIOBJ previous = SelectObject(dc, font);
  // The text's background takes the colour that FillSolid left set, which is the verdict's own.
  SetBkMode(dc, OPAQUE);
  SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  DrawCaption(dc, text, area, DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, previous);
}

SIZE MeasureText(HDC dc, std::wstring_view text, HFONT font) {
  const HGDIOBJ previous = SelectObject(dc, font);
  // Starts at zero, so a failed measurement gives an empty size. The text is measured as a single
  // line, without wrapping.
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  SelectObject(dc, previous);
  return size;
}

}  // namespace ortan::win32
