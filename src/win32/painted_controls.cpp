#include "win32/painted_controls.h"

namespace ortan::win32 {

namespace {

constexpr COLORREF kSilver = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);

int Blend(int from, int to, LONG step, LONG steps) {
  return from + static_cast<int>((to - from) * step / steps);
}

void FillSolid(HDC dc, const RECT& area, COLORREF colour) {
  SetBkColor(dc, colour);
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
}

// Light along the top and left edges, shadow along the bottom and right.
void DrawBevel(HDC dc, const RECT& frame, COLORREF light, COLORREF shadow) {
  FillSolid(dc, {frame.left, frame.top, frame.right, frame.top + 1}, light);
  FillSolid(dc, {frame.left, frame.top, frame.left + 1, frame.bottom}, light);
  FillSolid(dc, {frame.left, frame.bottom - 1, frame.right, frame.bottom}, shadow);
  FillSolid(dc, {frame.right - 1, frame.top, frame.right, frame.bottom}, shadow);
}

LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
      return SendMessageW(GetAncestor(panel, GA_ROOT), message, wParam, lParam);
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers everything
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(panel, &paint);
      RECT frame;
      GetClientRect(panel, &frame);
      DrawBevel(dc, frame, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
      InflateRect(&frame, -1, -1);
      wchar_t className[32];
      GetClassNameW(panel, className, 32);
      if (lstrcmpW(className, kGradientPanelClass) == 0) {
        PaintGradient(dc, frame);
      } else {
        FillSolid(dc, frame, GetSysColor(COLOR_BTNFACE));
      }
      EndPaint(panel, &paint);
      return 0;
    }
    default:
      return DefWindowProcW(panel, message, wParam, lParam);
  }
}

// A plate in the active-border colour with a bevel whose light edge has the menu colour; the
// caption is centred, raised by a copy in the caption-text colour one pixel up and to the left.
void PaintRaisedLabel(HWND label, HDC dc) {
  RECT plate;
  GetClientRect(label, &plate);
  FillSolid(dc, plate, GetSysColor(COLOR_ACTIVEBORDER));
  DrawBevel(dc, plate, GetSysColor(COLOR_MENU), GetSysColor(COLOR_BTNSHADOW));

  wchar_t caption[128];
  const int length = GetWindowTextW(label, caption, 128);
  const auto font = reinterpret_cast<HFONT>(GetWindowLongPtrW(label, GWLP_USERDATA));
  const HGDIOBJ previous = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  RECT raised = plate;
  OffsetRect(&raised, -1, -1);
  SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
  DrawTextW(dc, caption, length, &raised, format);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  DrawTextW(dc, caption, length, &plate, format);
  SelectObject(dc, previous);
}

LRESULT CALLBACK RaisedLabelProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFONT:
      SetWindowLongPtrW(label, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
      if (LOWORD(lParam) != 0) InvalidateRect(label, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return GetWindowLongPtrW(label, GWLP_USERDATA);
    case WM_SETTEXT: {
      const LRESULT result = DefWindowProcW(label, message, wParam, lParam);
      InvalidateRect(label, nullptr, TRUE);
      return result;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(label, &paint);
      PaintRaisedLabel(label, dc);
      EndPaint(label, &paint);
      return 0;
    }
    default:
      return DefWindowProcW(label, message, wParam, lParam);
  }
}

void Register(HINSTANCE instance, const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = name;
  RegisterClassExW(&windowClass);
}

}  // namespace

void PaintGradient(HDC dc, const RECT& area) {
  const LONG steps = area.bottom - area.top;
  for (LONG y = 0; y < steps; ++y) {
    const COLORREF colour = RGB(Blend(GetRValue(kSilver), GetRValue(kWhite), y, steps),
                                Blend(GetGValue(kSilver), GetGValue(kWhite), y, steps),
                                Blend(GetBValue(kSilver), GetBValue(kWhite), y, steps));
    FillSolid(dc, {area.left, area.top + y, area.right, area.top + y + 1}, colour);
  }
}

void RegisterPaintedControls(HINSTANCE instance) {
  Register(instance, kPanelClass, PanelProc);
  Register(instance, kGradientPanelClass, PanelProc);
  Register(instance, kRaisedLabelClass, RaisedLabelProc);
}

}  // namespace ortan::win32
