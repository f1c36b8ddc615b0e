/*
 * Builds a captioned popup with text labels, an icon and an OK button, and sizes it to the text as
 * measured in the fonts really available. The constructor registers the class, creates the window
 * hidden, then makes the controls and lays them out, in that order, since each step uses the one
 * before. From then on Procedure passes the window's messages to Handle, which hides the box,
 * paints it or lays it out again at a new dpi. LayOut leaves the client width in clientWidth_, and
 * Paint draws the panel from it.
 */
#include "win32/about_box.h"

#include <algorithm>
#include <array>

#include "win32/memory_dc.h"
#include "win32/painted_controls.h"
#include "win32/resources.h"
#include "win32/wide_text.h"
#include "window/about_box_design.h"

namespace ortan::win32 {

namespace {

constexpr const wchar_t* kAboutBoxClass = L"OrtanAboutBox";
constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kBoxExStyle = WS_EX_DLGMODALFRAME;

// The texts of the design in UTF-16, made while compiling.
constexpr auto kTitle = Widen<kAboutBoxTitle.size() + 1>(kAboutBoxTitle);
// The extra element leaves room for the terminating zero that c_str() readers need.
constexpr auto kOkCaption = Widen<kAboutOkCaption.size() + 1>(kAboutOkCaption);
// One capacity for all the labels gives their texts a single type, so that they fit in one array.
constexpr std::size_t kLabelCapacity =
    WideCapacity(kAboutLabels, [](const AboutLabelDesign& label) { return label.text; });
constexpr auto kLabelTexts = [] {
  std::array<WideText<kLabelCapacity>, kAboutLabels.size()> texts{};
  for (std::size_t i = 0; i < kAboutLabels.size(); ++i) {
    texts[i] = Widen<kLabelCapacity>(kAboutLabels[i].text);
  }
  return texts;
}();

// Each label takes the size of its text, whatever width the design gives it. Where the face on
// hand is wider than the designed one, a label that would run into the next on its line pushes it
// right, and the box widens to the longest line.
constexpr int kLabelGap = 4;
// Kept free to the right of the longest line, in design pixels like kLabelGap.
constexpr int kMargin = 10;

}  // namespace

AboutBox::AboutBox(HWND owner) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // Win32 takes a system colour as a class brush when it is given as the colour index plus one.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kAboutBoxClass;
  RegisterClassExW(&windowClass);  // fails harmlessly for a second box

  icon_ = static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(ORTAN_ICON), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
  // The result is not needed: WM_NCCREATE arrives during this call and Procedure stores the handle
  // in window_ from the `this` passed here. The size stays zero until LayOut, and without
  // WS_VISIBLE the box stays hidden until Show.
  CreateWindowExW(kBoxExStyle, kAboutBoxClass, kTitle.c_str(), kBoxStyle, 0, 0, 0, 0, owner,
                  nullptr, instance, this);
  scaling_ = WindowScaling(window_);
  CreateControls();
  LayOut();
}

AboutBox::~AboutBox() {
  // Null when the owner has already taken the window with it. Destroying it here, before the
  // members go, means the controls are gone by the time fonts_ deletes their fonts.
  if (window_ != nullptr) DestroyWindow(window_);
  // Loaded without LR_SHARED, so the box owns the icon and must free it.
  if (icon_ != nullptr) DestroyIcon(icon_);
}

void AboutBox::CreateControls() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  // LayOut walks the child windows in this order, labels as in kAboutLabels and the button last,
  // so a control added here needs a matching step there.
  for (const auto& text : kLabelTexts) {
    CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0,
                    0, 0, window_, nullptr, instance, nullptr);
  }
  // The default button; Esc and the close box hide the box as it does.
  CreateWindowExW(0, L"BUTTON", kOkCaption.c_str(),
                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0, 0, 0, window_,
                  reinterpret_cast<HMENU>(IDOK), instance, nullptr);
}

// Places the box and its controls at the current scaling.
void AboutBox::LayOut() {
  // Kept local until the end, so that the old fonts outlive their use by the controls.
  auto fonts = std::make_unique<FontCache>(scaling_);
  HFONT font = fonts->Get(FontFor(kAboutBoxFont));
  const auto scaled = [this](int pixels) { return scaling_(pixels, kAboutBoxDpi); };

  HWND child = GetWindow(window_, GW_CHILD);
  const MemoryDc dc;
  const HGDIOBJ previous = SelectObject(dc, font);
  clientWidth_ = scaled(kAboutBoxClientWidth);
  // No label has been placed yet; -1 keeps the first one from counting as a continued line.
  LONG lineTop = -1;
  LONG lineRight = 0;
  for (std::size_t i = 0; i < kAboutLabels.size(); ++i) {
    SIZE text{};
    GetTextExtentPoint32W(dc, kLabelTexts[i].c_str(), lstrlenW(kLabelTexts[i].c_str()), &text);
    LONG left = scaled(kAboutLabels[i].bounds.left);
    const LONG top = scaled(kAboutLabels[i].bounds.top);
    // Only neighbours in kAboutLabels are compared, so labels on one line must stand together
    // there, from left to right. With unscaled pixels, a text ending at 160 pushes a label
    // designed at 150 to 164.
    if (top == lineTop) left = std::max(left, lineRight + scaled(kLabelGap));
    lineTop = top;
    lineRight = left + text.cx;
    clientWidth_ = std::max(clientWidth_, static_cast<int>(lineRight) + scaled(kMargin));
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    MoveWindow(child, left, top, text.cx, text.cy, TRUE);
    child = GetWindow(child, GW_HWNDNEXT);
  }
  // The font must leave the device context before the cache can delete it.
  SelectObject(dc, previous);
  // The OK button stays centred under the panel.
  const int okWidth =
      scaled(kAboutOkButton.left + kAboutOkButton.width) - scaled(kAboutOkButton.left);
  const int okTop = scaled(kAboutOkButton.top);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // After the loop `child` is the button. Its height is the difference of two scaled edges, so
  // both edges land where rounding puts them.
  MoveWindow(child, (clientWidth_ - okWidth) / 2, okTop, okWidth,
             scaled(kAboutOkButton.top + kAboutOkButton.height) - okTop, TRUE);
  // Every control has its new font by now, so the old cache can go and delete its own.
  fonts_ = std::move(fonts);

  const RECT frame = FrameAround({0, 0, clientWidth_, scaled(kAboutBoxClientHeight)}, kBoxStyle,
                                 kBoxExStyle, scaling_);
  // Only the size changes here; Show and WM_DPICHANGED choose the position.
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(window_, nullptr, TRUE);
}

void AboutBox::Show() {
  // A box already on screen stays where the user has moved it. A hidden one is centred in the work
  // area: 320 by 200 in 1920 by 1040 from the origin goes to 800, 420.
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

// Panel1 (outer bevel lowered, inner raised) and the program's icon stretched to its place.
void AboutBox::Paint(HDC dc) {
  // The DrawEdge flags below spell out these two bevels, so a change in the design stops the build
  // here.
  static_assert(kAboutPanelOuter == Bevel::Lowered && kAboutPanelInner == Bevel::Raised);
  // As designed, one pixel wider than the box, however wide the box has grown.
  RECT panel{0, 0, clientWidth_ + kAboutPanel.width - kAboutBoxClientWidth,
             scaling_(kAboutPanel.height, kAboutBoxDpi)};
  DrawEdge(dc, &panel, BDR_SUNKENOUTER | BDR_RAISEDINNER, BF_RECT);
  if (icon_ != nullptr) {
    DrawIconEx(dc, scaling_(kAboutIcon.left, kAboutBoxDpi), scaling_(kAboutIcon.top, kAboutBoxDpi),
               icon_, scaling_(kAboutIcon.width, kAboutBoxDpi),
               scaling_(kAboutIcon.height, kAboutBoxDpi), 0, nullptr, DI_NORMAL);
  }
}

LRESULT AboutBox::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) Hide();
      return 0;
    // DefWindowProcW would destroy the window, and the box is to be shown again.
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
      // Only the suggested corner is used, because LayOut has already sized the box from the newly
      // measured text.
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
  // Messages that come before WM_NCCREATE find no box stored yet and get the default handling.
  if (box == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return box->Handle(message, wParam, lParam);
}

}  // namespace ortan::win32
