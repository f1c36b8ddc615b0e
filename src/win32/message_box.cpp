#include "win32/message_box.h"

#include <commctrl.h>

#include <string>

#include "platform/utf16.h"

namespace ortan::win32 {

namespace {

int CommandOf(BoxAnswer answer) {
  switch (answer) {
    case BoxAnswer::Yes:
      return IDYES;
    case BoxAnswer::No:
      return IDNO;
    case BoxAnswer::Ok:
    case BoxAnswer::Closed:
      // Closed has no button of its own, so it shares IDOK with Ok.
      break;
  }
  return IDOK;
}

// The button Esc presses in the box being shown on this thread; MessageBoxW's own Esc works
// only in boxes with an OK or a Cancel button.
thread_local int escapeCommand = IDOK;

LRESULT CALLBACK EscapeFilter(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  if (code == MSGF_DIALOGBOX && message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE) {
    // The key goes to the focused button, so the box itself is its root window.
    HWND box = GetAncestor(message->hwnd, GA_ROOT);
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(escapeCommand, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, escapeCommand)));
    // A nonzero result keeps the key from the box's own handling.
    return TRUE;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// While it lives, Esc in the boxes this thread shows presses `answer`'s button.
class EscapePresses {
 public:
  explicit EscapePresses(BoxAnswer answer)
      : previous_(escapeCommand),
        filter_((escapeCommand = CommandOf(answer),
                 SetWindowsHookExW(WH_MSGFILTER, EscapeFilter, nullptr, GetCurrentThreadId()))) {}
  ~EscapePresses() {
    UnhookWindowsHookEx(filter_);
    escapeCommand = previous_;
  }
  EscapePresses(const EscapePresses&) = delete;
  EscapePresses& operator=(const EscapePresses&) = delete;

 private:
  int previous_;
  HHOOK filter_;
};

}  // namespace

UINT MessageBoxStyle(const Box& box) {
  UINT style = box.buttons == BoxButtons::YesNo ? MB_YESNO : MB_OK;
  switch (box.icon) {
    case BoxIcon::Information:
      style |= MB_ICONINFORMATION;
      break;
    case BoxIcon::Error:
      style |= MB_ICONERROR;
      break;
    case BoxIcon::None:
      break;
  }
  if (box.buttons == BoxButtons::YesNo && box.defaultButton == BoxAnswer::No) {
    // No is the second button of a Yes/No box.
    style |= MB_DEFBUTTON2;
  }
  return style;
}

BoxAnswer AnswerOf(int result) {
  switch (result) {
    case IDOK:
      return BoxAnswer::Ok;
    case IDYES:
      return BoxAnswer::Yes;
    case IDNO:
      return BoxAnswer::No;
    default:
      // This also covers 0, which MessageBoxW returns when it fails.
      return BoxAnswer::Closed;
  }
}

namespace {

PCWSTR TaskIconOf(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Information:
      return TD_INFORMATION_ICON;
    case BoxIcon::Error:
      return TD_ERROR_ICON;
    case BoxIcon::None:
      break;
  }
  return nullptr;
}

// A box with a second line is a task dialog: its text is the main instruction, the second line
// the content, in the smaller face. Esc and the close box press the escape button (Esc through
// the filter, as in a message box: a task dialog without a Cancel button may let it pass). Where
// the system has no task dialog, the second line follows the text in a message box.
BoxAnswer ShowTaskDialog(const Box& box, HWND owner) {
  const std::wstring title = Utf8ToWide(box.title);
  const std::wstring text = Utf8ToWide(box.text);
  const std::wstring detail = Utf8ToWide(box.detail);
  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof config;
  config.hwndParent = owner;
  config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
  if (owner != nullptr) config.dwFlags |= TDF_POSITION_RELATIVE_TO_WINDOW;
  config.dwCommonButtons =
      box.buttons == BoxButtons::YesNo ? TDCBF_YES_BUTTON | TDCBF_NO_BUTTON : TDCBF_OK_BUTTON;
  config.pszWindowTitle = title.c_str();
  config.pszMainIcon = TaskIconOf(box.icon);
  config.pszMainInstruction = text.c_str();
  config.pszContent = detail.c_str();
  config.nDefaultButton = CommandOf(box.defaultButton);
  int pressed = 0;
  HRESULT shown = E_FAIL;
  {
    const EscapePresses escape(box.escapeButton);
    shown = TaskDialogIndirect(&config, &pressed, nullptr, nullptr);
  }
  if (FAILED(shown)) {
    Box joined = box;
    joined.text += "\n\n" + box.detail;
    joined.detail.clear();
    return ShowMessageBox(joined, owner);
  }
  return AnswerOf(pressed == IDCANCEL ? CommandOf(box.escapeButton) : pressed);
}

}  // namespace

BoxAnswer ShowMessageBox(const Box& box, HWND owner) {
  if (!box.detail.empty()) return ShowTaskDialog(box, owner);
  const EscapePresses escape(box.escapeButton);
  return AnswerOf(MessageBoxW(owner, Utf8ToWide(box.text).c_str(), Utf8ToWide(box.title).c_str(),
                              MessageBoxStyle(box)));
}

}  // namespace ortan::win32
