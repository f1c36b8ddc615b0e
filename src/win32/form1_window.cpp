// The window as a view: creation, the view calls on the controls and the window's messages.
#include "win32/form1_window.h"

#include <string>
#include <utility>

#include "platform/utf16.h"
#include "win32/painted_controls.h"
#include "win32/resources.h"
#include "win32/wide_text.h"

namespace ortan::win32 {

namespace {

constexpr const wchar_t* kForm1Class = L"OrtanForm1";
// WS_CLIPCHILDREN keeps the window's own painting off the edit fields and buttons, which would
// otherwise be painted over on each WM_PAINT.
constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kWindowExStyle = WS_EX_CONTROLPARENT;
// The extra unit is for the terminator; a text that did not fit would stop the compilation,
// because Widen throws while it is evaluated as a constant.
constexpr auto kTitle = Widen<kForm1Title.size() + 1>(kForm1Title);

void RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // One procedure serves the class and finds its object through GWLP_USERDATA. CreateWindowExW's
  // last argument arrives with WM_NCCREATE and is stored there. A message that comes before
  // WM_NCCREATE finds null and gets the default treatment.
  windowClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* view = reinterpret_cast<Form1Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return view == nullptr ? DefWindowProcW(window, message, wParam, lParam)
                           : view->HandleMessage(window, message, wParam, lParam);
  };
  windowClass.style = CS_HREDRAW | CS_VREDRAW;  // the panels follow the window's size
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(ORTAN_ICON));
  // Without its own small icon the class would get one by loading and shrinking the icon again,
  // which takes longer than picking the small image from the resource.
  windowClass.hIconSm = static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(ORTAN_ICON), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                 GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system colour given as a class brush must be its index plus one, so that index zero can be
  // told from "no brush".
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kForm1Class;
  RegisterClassExW(&windowClass);  // fails harmlessly for a second window
}

// The outer rectangle that gives the client area its design size, centred on the desktop.
RECT CentredFrame(Scaling scaling) {
  // The client area starts at 0,0, so the frame's left and top come out negative or zero. Only the
  // width and height are used below.
  const RECT frame = FrameAround({0, 0, scaling(kForm1ClientWidth), scaling(kForm1ClientHeight)},
                                 kWindowStyle, kWindowExStyle, scaling);
  RECT desktop;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &desktop, 0);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  // The work area leaves out the taskbar and need not start at zero. With a work area from 0 to
  // 1920 and a width of 600, left is 0 + (1920 - 600) / 2 = 660.
  const int left = desktop.left + (desktop.right - desktop.left - width) / 2;
  const int top = desktop.top + (desktop.bottom - desktop.top - height) / 2;
  return {left, top, left + width, top + height};
}

std::wstring WindowText(HWND control) {
  // The buffer has one unit more for the terminator that GetWindowTextW writes. Its return value
  // counts the units copied without the terminator, so the resize cuts the string to the real
  // text, or to an empty one.
  const int length = GetWindowTextLengthW(control);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), length + 1)));
  return text;
}

}  // namespace

Form1Window::Form1Window(BoxShower showBox, Scaling firstGuess,
                         std::unique_ptr<RegisterAccess> access)
    : showBox_(std::move(showBox)), scaling_(firstGuess), form_(*this, std::move(access)) {
  if (!showBox_) {
    // A box of the hidden window (at start-up) stands on its own.
    showBox_ = [this](const Box& box) {
      return ShowMessageBox(box, IsWindowVisible(window_) ? window_ : nullptr);
    };
  }
  HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterWindowClass(instance);
  RegisterButtonPanelClass(instance);
  const RECT frame = CentredFrame(scaling_);
  // The returned handle is not needed: HandleMessage stores it in window_ on WM_NCCREATE, before
  // this call returns. `this` must be the last argument, as the window procedure takes its object
  // from it.
  CreateWindowExW(kWindowExStyle, kForm1Class, kTitle.c_str(), kWindowStyle, frame.left, frame.top,
                  frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance,
                  this);
  // The window's own setting, not the screen's at sign-in, decides the size it shows at: the
  // monitor it is on may have another.
  if (const Scaling own = WindowScaling(window_); own.dpi != scaling_.dpi) {
    scaling_ = own;
    const RECT scaled = CentredFrame(scaling_);
    SetWindowPos(window_, nullptr, scaled.left, scaled.top, scaled.right - scaled.left,
                 scaled.bottom - scaled.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The controls come after the scaling is settled, so the correction above has no controls to
  // move.
  CreateControls();
  // Switched on before FormCreate, so that text changes made there run their handlers as later
  // ones do; events raised while the controls are being made are dropped.
  forwarding_ = true;
  form_.FormCreate();
}

Form1Window::~Form1Window() {
  // DestroyWindow sends messages back into HandleMessage while the members still exist. With
  // forwarding off first, no control event reaches the form during the teardown.
  forwarding_ = false;
  DestroyWindow(window_);
}

HWND Form1Window::Find(std::string_view name) const {
  const std::size_t index = DesignIndex(name);
  // An index equal to the number of controls stands for an unknown name; the other lookups by name
  // below test for the same value.
  return index < controls_.size() ? controls_[index] : nullptr;
}

std::string Form1Window::Text(std::string_view name) const {
  const std::size_t index = DesignIndex(name);
  if (index == controls_.size()) return {};
  HWND control = controls_[index];
  // A null handle marks a painted label, whose caption is kept only in labels_; a child window
  // keeps its own text and is asked for it.
  return WideToUtf8(control == nullptr ? labels_[index].caption : WindowText(control));
}

RECT Form1Window::Bounds(std::string_view name) const {
  const std::size_t index = DesignIndex(name);
  if (index == controls_.size()) return {};
  HWND control = controls_[index];
  if (control == nullptr) return labels_[index].bounds;
  RECT bounds;
  GetWindowRect(control, &bounds);
  // The rectangle is converted as two points, from the screen to this window's client area. A
  // button inside Panel3 is therefore also given relative to the window, not to its panel.
  MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

bool Form1Window::Enabled(std::string_view name) const {
  const std::size_t index = DesignIndex(name);
  if (index == controls_.size()) return false;
  HWND control = controls_[index];
  return control == nullptr ? labels_[index].enabled : IsWindowEnabled(control) != FALSE;
}

HFONT Form1Window::Font(std::string_view name) const {
  const std::size_t index = DesignIndex(name);
  return index == controls_.size() ? nullptr : fonts_->Get(FontFor(kForm1Controls[index].font));
}

AboutBox& Form1Window::aboutBox() {
  if (aboutBox_ == nullptr) aboutBox_ = std::make_unique<AboutBox>(window_);
  return *aboutBox_;
}

bool Form1Window::TranslateKeys(MSG& message) const {
  // Reads the member instead of calling aboutBox(), which would create the box at the first
  // message.
  HWND about = aboutBox_ == nullptr ? nullptr : aboutBox_->handle();
  // A visible about box gets the message first; one it does not use goes on to the window.
  // IsDialogMessageW has already processed a message when it returns true, so the caller must not
  // dispatch it again.
  if (about != nullptr && IsWindowVisible(about) && IsDialogMessageW(about, &message)) return true;
  return IsDialogMessageW(window_, &message) != FALSE;
}

std::string Form1Window::Text(Control control) const {
  return Text(ControlName(control));
}

void Form1Window::SetText(Control control, std::string_view text) {
  // The table leads straight from the enum value to the design index, without a search by name.
  const std::size_t index = kControlDesignIndex[static_cast<std::size_t>(control)];
  std::wstring wide = Utf8ToWide(text);
  HWND handle = controls_[index];
  if (handle == nullptr) {
    SetCaption(index, std::move(wide));
    return;
  }
  // Like typing, only a change of an edit field's text runs its handler.
  if (wide != WindowText(handle)) SetWindowTextW(handle, wide.c_str());
}

void Form1Window::SetEnabled(Control control, bool enabled) {
  const std::size_t index = kControlDesignIndex[static_cast<std::size_t>(control)];
  if (HWND handle = controls_[index]; handle != nullptr) {
    EnableWindow(handle, enabled ? TRUE : FALSE);
  } else if (labels_[index].enabled != enabled) {
    // A label has no window to enable, so its flag is changed and its rectangle marked for
    // repainting. A call that changes nothing causes no repaint.
    labels_[index].enabled = enabled;
    InvalidateRect(window_, &labels_[index].bounds, FALSE);
  }
}

void Form1Window::SetReadOnly(Control control, bool readOnly) {
  // EM_SETREADONLY is a message of edit controls, so `control` must name an edit field. Unlike a
  // disabled field, a read-only one still takes the focus and lets its text be selected.
  SendMessageW(Find(ControlName(control)), EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
}

BoxAnswer Form1Window::ShowBox(const Box& box) {
  return showBox_(box);
}

void Form1Window::ShowAbout() {
  aboutBox().Show();
}

void Form1Window::Terminate() {
  // This only posts the request: GetMessageW returns 0 once it reaches WM_QUIT, and the window
  // lives on until the destructor destroys it.
  PostQuitMessage(0);
}

LRESULT Form1Window::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      // Stored this early so that messages handled during creation already find the handle. The
      // message must still go on to DefWindowProcW, since returning 0 here would cancel the
      // creation.
      window_ = window;
      break;
    case WM_COMMAND:
      // Enter and Esc come without a control.
      if (forwarding_ && lParam != 0) Forward(LOWORD(wParam), HIWORD(wParam));
      // The low word of wParam is the control's identifier and the high word its notification
      // code. Clicks in Panel3 arrive here too, sent on by the panel's own procedure.
      return 0;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers everything
    case WM_PAINT:
      return PaintWindow(window, [this](HDC dc) { Paint(dc); });
    case WM_SIZE:
      // WM_SIZE can come from the constructor's SetWindowPos, when there is no panel to place yet.
      if (buttonPanel_ != nullptr) PlaceButtonPanel();
      return 0;
    case WM_DPICHANGED: {
      // Set before the window is resized, because SetWindowPos sends WM_SIZE at once and the panel
      // is placed while it is handled. Both words of wParam hold the same setting.
      scaling_ = {HIWORD(wParam)};
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      LayOutControls();
      return 0;
    }
    case WM_CLOSE:  // closing the window ends the program, as the exit button does
      // The default handling would destroy the window at once; here it stays until the message
      // loop has ended.
      Terminate();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace ortan::win32
