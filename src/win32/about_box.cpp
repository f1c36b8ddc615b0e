#include "win32/about_box.h"

#include <array>

#include "win32/resources.h"

namespace ortan::win32 {

namespace {

constexpr const wchar_t* kAboutBoxClass = L"OrtanAboutBox";
// The box was laid out at 120 dots per inch.
constexpr int kBoxDpi = 120;
constexpr int kClientWidth = 266;
constexpr int kClientHeight = 165;
constexpr RECT kPanel{0, 0, 267, 129};
constexpr RECT kIcon{10, 10, 50, 50};
constexpr FontSpec kBoxFont{kSansSerif, 14, false};

struct LabelLayout {
  const wchar_t* text;
  RECT bounds;  // labels size themselves to their text; only Comments keeps its width and wraps
  bool autoSize;
};

constexpr std::array kLabels = std::to_array<LabelLayout>({
    {L"ОРТАН", {69, 10, 105, 26}, true},                          // ProductName
    {L"4.0", {118, 10, 135, 26}, true},                           // Version
    {L"1 сентября 2004 г.", {69, 30, 179, 46}, true},             // DateLabel
    {L"Авторы:", {69, 49, 121, 65}, false},                       // Comments
    {L"А. В. Орлов", {128, 49, 235, 65}, true},                   // Label1
    {L"Н. С. Тихонова", {128, 69, 236, 85}, true},                // Label2
    {L"Кафедра общей электротехники", {39, 89, 230, 105}, true},  // Label3
});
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
  HDC dc = GetDC(window_);
  const HGDIOBJ previous = SelectObject(dc, font);
  for (const LabelLayout& label : kLabels) {
    RECT bounds = scaled(label.bounds);
    if (label.autoSize) {
      SIZE text{};
      GetTextExtentPoint32W(dc, label.text, lstrlenW(label.text), &text);
      bounds.right = bounds.left + text.cx;
      bounds.bottom = bounds.top + text.cy;
    }
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    MoveWindow(child, bounds.left, bounds.top, bounds.right - bounds.left,
               bounds.bottom - bounds.top, TRUE);
    child = GetWindow(child, GW_HWNDNEXT);
  }
  SelectObject(dc, previous);
  ReleaseDC(window_, dc);
  const RECT ok = scaled(kOkButton);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  MoveWindow(child, ok.left, ok.top, ok.right - ok.left, ok.bottom - ok.top, TRUE);
  fonts_ = std::move(fonts);

  RECT frame{0, 0, scaling_(kClientWidth, kBoxDpi), scaling_(kClientHeight, kBoxDpi)};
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
  RECT panel{scaling_(kPanel.left, kBoxDpi), scaling_(kPanel.top, kBoxDpi),
             scaling_(kPanel.right, kBoxDpi), scaling_(kPanel.bottom, kBoxDpi)};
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
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window_, &paint);
      Paint(dc);
      EndPaint(window_, &paint);
      return 0;
    }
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
