// The window as a view: creation, the view calls on the controls and the window's messages.
#include "win32/form1_window.h"

#include <string>
#include <utility>

#include "win32/form1_layout.h"
#include "win32/painted_controls.h"
#include "win32/resources.h"
#include "win32/utf16.h"

namespace ortan::win32 {

namespace {

constexpr const wchar_t* kForm1Class = L"OrtanForm1";
constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kWindowExStyle = WS_EX_CONTROLPARENT;

void RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* view = reinterpret_cast<Form1Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return view == nullptr ? DefWindowProcW(window, message, wParam, lParam)
                           : view->HandleMessage(window, message, wParam, lParam);
  };
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(ORTAN_ICON));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kForm1Class;
  RegisterClassExW(&windowClass);  // fails harmlessly for a second window
}

// The outer rectangle that gives the client area its design size, centred on the desktop.
RECT CentredFrame(Scaling scaling) {
  RECT frame{0, 0, scaling(kClientWidth), scaling(kClientHeight)};
  AdjustWindowRectEx(&frame, kWindowStyle, FALSE, kWindowExStyle);
  RECT desktop;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &desktop, 0);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int left = desktop.left + (desktop.right - desktop.left - width) / 2;
  const int top = desktop.top + (desktop.bottom - desktop.top - height) / 2;
  return {left, top, left + width, top + height};
}

std::wstring WindowText(HWND control) {
  const int length = GetWindowTextLengthW(control);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), length + 1)));
  return text;
}

}  // namespace

Form1Window::Form1Window(BoxShower showBox)
    : showBox_(std::move(showBox)), scaling_(ScreenScaling()), form_(*this) {
  if (!showBox_) {
    // A box of the hidden window (at start-up) stands on its own.
    showBox_ = [this](const Box& box) {
      return ShowMessageBox(box, IsWindowVisible(window_) ? window_ : nullptr);
    };
  }
  HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterWindowClass(instance);
  RegisterPaintedControls(instance);
  const RECT frame = CentredFrame(scaling_);
  CreateWindowExW(kWindowExStyle, kForm1Class, L"ОРТАН5", kWindowStyle, frame.left, frame.top,
                  frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance,
                  this);
  CreateControls();
  forwarding_ = true;
  form_.FormCreate();
}

Form1Window::~Form1Window() {
  forwarding_ = false;
  DestroyWindow(window_);
}

HWND Form1Window::Find(std::string_view name) const {
  const auto layout = Form1Layout();
  for (std::size_t i = 0; i < layout.size(); ++i) {
    if (layout[i].name == name) return controls_[i];
  }
  return nullptr;
}

HWND Form1Window::Of(Control control) const {
  return Find(ControlName(control));
}

AboutBox& Form1Window::aboutBox() {
  if (aboutBox_ == nullptr) aboutBox_ = std::make_unique<AboutBox>(window_);
  return *aboutBox_;
}

bool Form1Window::TranslateKeys(MSG& message) const {
  HWND about = aboutBox_ == nullptr ? nullptr : aboutBox_->handle();
  if (about != nullptr && IsWindowVisible(about) && IsDialogMessageW(about, &message)) return true;
  return IsDialogMessageW(window_, &message) != FALSE;
}

std::string Form1Window::Text(Control control) const {
  return WideToUtf8(WindowText(Of(control)));
}

void Form1Window::SetText(Control control, std::string_view text) {
  HWND handle = Of(control);
  const std::wstring wide = Utf8ToWide(text);
  // Like typing, only a change of an edit field's text runs its handler.
  if (wide == WindowText(handle)) return;
  SetWindowTextW(handle, wide.c_str());
  FitToText(handle);
}

void Form1Window::SetEnabled(Control control, bool enabled) {
  EnableWindow(Of(control), enabled ? TRUE : FALSE);
}

void Form1Window::SetReadOnly(Control control, bool readOnly) {
  SendMessageW(Of(control), EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
}

BoxAnswer Form1Window::ShowBox(const Box& box) {
  return showBox_(box);
}

void Form1Window::ShowAbout() {
  aboutBox().Show();
}

void Form1Window::Terminate() {
  PostQuitMessage(0);
}

bool Form1Window::IsVerdictLabel(HWND control) const {
  for (int i = 0; i < kAnswerCount; ++i) {
    if (Of(VerdictLabel(i)) == control) return true;
  }
  return false;
}

LRESULT Form1Window::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      window_ = window;
      break;
    case WM_COMMAND:
      // The panels pass their controls' notifications on; Enter and Esc come without a control.
      if (forwarding_ && lParam != 0) Forward(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CTLCOLORSTATIC:
      if (IsVerdictLabel(reinterpret_cast<HWND>(lParam))) {
        auto* dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, RGB(0xFF, 0xFF, 0xFF));
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
      }
      break;
    case WM_SIZE:
      if (mainPanel_ != nullptr) LayOutPanels();
      return 0;
    case WM_DPICHANGED: {
      scaling_ = {HIWORD(wParam)};
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      LayOutControls();
      return 0;
    }
    case WM_CLOSE:  // closing the window ends the program, as the exit button does
      Terminate();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace ortan::win32
