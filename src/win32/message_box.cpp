/*
 * Shows a Box through MessageBoxW and turns the result into a BoxAnswer. While the box is up, a
 * message filter hook makes Esc press the button the box names. A hook procedure gets no argument
 * of its own, so the command reaches it through a thread-local variable that is set before the
 * hook and restored after it.
 */
#include "win32/message_box.h"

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

BoxAnswer ShowMessageBox(const Box& box, HWND owner) {
  // Kept so that a box shown while another is up gives the outer one its Esc button back.
  const int previousEscape = escapeCommand;
  escapeCommand = CommandOf(box.escapeButton);
  HHOOK filter = SetWindowsHookExW(WH_MSGFILTER, EscapeFilter, nullptr, GetCurrentThreadId());
  const int result = MessageBoxW(owner, Utf8ToWide(box.text).c_str(), Utf8ToWide(box.title).c_str(),
                                 MessageBoxStyle(box));
  UnhookWindowsHookEx(filter);
  escapeCommand = previousEscape;
  return AnswerOf(result);
}

}  // namespace ortan::win32
