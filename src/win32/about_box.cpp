#include "win32/about_box.h"

#include <algorithm>
#include <array>

#include "win32/memory_dc.h"
#include "win32/painted_controls.h"
#include "win32/resources.h"

namespace ortan::win32 {

namespace {

constexpr const wchar_t* kAboutBoxClass = L"OrtanAboutBox";
// The box was laid out at 120 dots per inch.
constexpr int kBoxDpi = 120;
constexpr int kClientWidth = 266;
constexpr int kClientHeight = 165;
constexpr int kPanelHeight = 129;
constexpr RECT kIcon{10, 10, 50, 50};
constexpr FontSpec kBoxFont{kSansSerif, 14, false};

struct LabelLayout {
  const wchar_t* text;
  POINT position;
};

// Each label takes the size of its text. Where the face on hand is wider than the designed one,
// a label that would run into the next on its line pushes it right, and the box widens to the
// longest line.
constexpr std::array kLabels = std::to_array<LabelLayout>({
    {L"ОРТАН", {69, 10}},                         // ProductName
    {L"4.0", {118, 10}},                          // Version
    {L"1 сентября 2004 г.", {69, 30}},            // DateLabel
    {L"Авторы:", {69, 49}},                       // Comments
    {L"А. В. Орлов", {128, 49}},                  // Label1
    {L"Н. С. Тихонова", {128, 69}},               // Label2
    {L"Кафедра общей электротехники", {39, 89}},  // Label3
});
constexpr int kLabelGap = 4;
constexpr int kMargin = 10;
constexpr RECT kOkButton{87, 133, 180, 164};

}  // namespace

AboutBox::AboutBox(HWND owner) : scaling_(ScreenScaling()) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kAboutBoxClass;
  RegisterClassExW(&windowClass);  // fails harmlessly for a second box

  icon_ = static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(ORTAN_ICON), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
  CreateWindowExW(WS_EX_DLGMODALFRAME, kAboutBoxClass, L"О программе",
                  WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 0, owner, nullptr, instance, this);
  CreateControls();
  LayOut();
}

AboutBox::~AboutBox() {
  if (window_ != nullptr) DestroyWindow(window_);
  if (icon_ != nullptr) DestroyIcon(icon_);
}

void AboutBox::CreateControls() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  for (const LabelLayout& label : kLabels) {
    CreateWindowExW(0, L"STATIC", label.text, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0,
                    0, 0, window_, nullptr, instance, nullptr);
  }
  CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0,
                  0, 0, window_, reinterpret_cast<HMENU>(IDOK), instance, nullptr);
}

// Places the box and its controls at the current scaling.
void AboutBox::LayOut() {
  auto fonts = std::make_unique<FontCache>(scaling_);
  HFONT font = fonts->Get(kBoxFont);
  const auto scaled = [this](const RECT& r) {
    return RECT{scaling_(r.left, kBoxDpi), scaling_(r.top, kBoxDpi), scaling_(r.right, kBoxDpi),
                scaling_(r.bottom, kBoxDpi)};
  };

  HWND child = GetWindow(window_, GW_CHILD);
  const MemoryDc dc;
  const HGDIOBJ previous = SelectObject(dc, font);
  clientWidth_ = scaling_(kClientWidth, kBoxDpi);
  LONG lineTop = -1;
  LONG lineRight = 0;
  for (const LabelLayout& label : kLabels) {
    SIZE text{};
    GetTextExtentPoint32W(dc, label.text, lstrlenW(label.text), &text);
    LONG left = scaling_(label.position.x, kBoxDpi);
    const LONG top = scaling_(label.position.y, kBoxDpi);
    if (top == lineTop) left = std::max(left, lineRight + scaling_(kLabelGap, kBoxDpi));
    lineTop = top;
    lineRight = left + text.cx;
    clientWidth_ = std::max(clientWidth_, static_cast<int>(lineRight) + scaling_(kMargin, kBoxDpi));
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    MoveWindow(child, left, top, text.cx, text.cy, TRUE);
    child = GetWindow(child, GW_HWNDNEXT);
  }
  SelectObject(dc, previous);
  // The OK button stays centred under the panel.
  const RECT ok = scaled(kOkButton);
  const int okWidth = ok.right - ok.left;
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  MoveWindow(child, (clientWidth_ - okWidth) / 2, ok.top, okWidth, ok.bottom - ok.top, TRUE);
  fonts_ = std::move(fonts);

  RECT frame{0, 0, clientWidth_, scaling_(kClientHeight, kBoxDpi)};
  AdjustWindowRectEx(&frame, WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE, WS_EX_DLGMODALFRAME);
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(window_, nullptr, TRUE);
}

void AboutBox::Show() {
  if (!IsWindowVisible(window_)) {
    RECT desktop;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &desktop, 0);
    RECT box;
    GetWindowRect(window_, &box);
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    SetWindowPos(window_, nullptr, desktop.left + (desktop.right - desktop.left - width) / 2,
                 desktop.top + (desktop.bottom - desktop.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
  }
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
}

void AboutBox::Hide() {
  ShowWindow(window_, SW_HIDE);
}

// Panel1 (inner bevel raised, outer lowered) and the program's icon stretched to 40 x 40.
void AboutBox::Paint(HDC dc) {
  // One pixel wider than the box, as designed, so that its right edge is out of sight.
  RECT panel{0, 0, clientWidth_ + 1, scaling_(kPanelHeight, kBoxDpi)};
  DrawEdge(dc, &panel, BDR_SUNKENOUTER | BDR_RAISEDINNER, BF_RECT);
  if (icon_ != nullptr) {
    DrawIconEx(dc, scaling_(kIcon.left, kBoxDpi), scaling_(kIcon.top, kBoxDpi), icon_,
               scaling_(kIcon.right - kIcon.left, kBoxDpi),
               scaling_(kIcon.bottom - kIcon.top, kBoxDpi), 0, nullptr, DI_NORMAL);
  }
}

LRESULT AboutBox::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) Hide();
      return 0;
    case WM_CLOSE:
      Hide();
      return 0;
    case WM_NCDESTROY:  // with its owner, the main window
      window_ = nullptr;
      return 0;
    case WM_DPICHANGED: {
      scaling_ = {HIWORD(wParam)};
      LayOut();
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_PAINT:
      return PaintWindow(window_, [this](HDC dc) { Paint(dc); });
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

LRESULT CALLBACK AboutBox::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* box = static_cast<AboutBox*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    box->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(box));
  }
  auto* box = reinterpret_cast<AboutBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (box == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return box->Handle(message, wParam, lParam);
}

}  // namespace ortan::win32
