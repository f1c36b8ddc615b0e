// The window's boxes as MessageBoxW shows them: titles, buttons, icons, and what Enter and Esc
// answer, pressed in the real box.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/utf16.h"
#include "win32/message_box.h"

namespace ortan::win32 {
namespace {

TEST(MessageBoxWin32Test, StyleGivesButtonsIconAndDefault) {
  const struct {
    Box box;
    UINT style;
  } cases[] = {
      {ConfirmInputBox(), MB_YESNO | MB_ICONINFORMATION | MB_DEFBUTTON1},
      {MissingRegisterBox(), MB_OK | MB_ICONINFORMATION},
      {MissingTopicBox(), MB_OK},
      {RefusedBox(), MB_OK},
      {ErrorBox("File not found"), MB_OK | MB_ICONERROR},
      {{.title = "", .text = "", .buttons = BoxButtons::YesNo, .defaultButton = BoxAnswer::No},
       MB_YESNO | MB_DEFBUTTON2},
  };
  for (const auto& c : cases) EXPECT_EQ(MessageBoxStyle(c.box), c.style) << c.box.text;
}

// Presses a key in the box this thread shows, once the box is up, and notes the box's title.
struct KeyPress {
  WPARAM key;
  std::wstring title;
};
thread_local KeyPress* pending = nullptr;

BOOL CALLBACK PressInBox(HWND window, LPARAM) {
  wchar_t className[16];
  GetClassNameW(window, className, 16);
  if (std::wstring(className) != L"#32770" || !IsWindowVisible(window)) return TRUE;
  wchar_t title[128];
  GetWindowTextW(window, title, 128);
  pending->title = title;
  // To the box's first button, which has the focus, as the keyboard would.
  HWND button = FindWindowExW(window, nullptr, L"Button", nullptr);
  PostMessageW(button, WM_KEYDOWN, pending->key, 0);
  PostMessageW(button, WM_KEYUP, pending->key, 0);
  pending = nullptr;
  return FALSE;
}

void CALLBACK LookForBox(HWND, UINT, UINT_PTR timer, DWORD) {
  if (pending == nullptr) return;
  EnumThreadWindows(GetCurrentThreadId(), PressInBox, 0);
  if (pending == nullptr) KillTimer(nullptr, timer);
}

Box WithDetail(Box box) {
  box.detail = "http://10.0.0.5:8080/: connect: Connection refused";
  return box;
}

TEST(MessageBoxWin32Test, EnterAndEscAnswerAsDesigned) {
  const struct {
    Box box;
    WPARAM key;
    BoxAnswer answer;
  } cases[] = {
      {ConfirmInputBox(), VK_RETURN, BoxAnswer::Yes},
      {ConfirmInputBox(), VK_ESCAPE, BoxAnswer::No},
      {MissingRegisterBox(), VK_RETURN, BoxAnswer::Ok},
      {MissingRegisterBox(), VK_ESCAPE, BoxAnswer::Ok},
      {MissingTopicBox(), VK_ESCAPE, BoxAnswer::Ok},
      {RefusedBox(), VK_RETURN, BoxAnswer::Ok},
      // With a second line, in a task dialog.
      {WithDetail(ErrorBox("Сервер проверки недоступен.")), VK_RETURN, BoxAnswer::Ok},
      {WithDetail(ErrorBox("Сервер проверки недоступен.")), VK_ESCAPE, BoxAnswer::Ok},
      {WithDetail(ConfirmInputBox()), VK_RETURN, BoxAnswer::Yes},
      {WithDetail(ConfirmInputBox()), VK_ESCAPE, BoxAnswer::No},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box.text + (c.key == VK_RETURN ? " Enter" : " Esc"));
    KeyPress press{c.key, {}};
    pending = &press;
    SetTimer(nullptr, 0, 20, LookForBox);
    EXPECT_EQ(ShowMessageBox(c.box, nullptr), c.answer);
    EXPECT_EQ(WideToUtf8(press.title), c.box.title);
  }
}

}  // namespace
}  // namespace ortan::win32
