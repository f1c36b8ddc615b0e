/*
 * Opens the checker window on a register chosen with the current directory, then pumps messages
 * until WM_QUIT or a GetMessageW failure.
 */
#include <windows.h>

#include <commctrl.h>

#include <filesystem>

#include "client/register_choice.h"
#include "numeric/fp_state.h"
#include "win32/form1_window.h"

int main() {
  ortan::SetExtendedArithmetic();
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  ortan::win32::Form1Window window(
      {}, ortan::win32::ScreenScaling(),
      ortan::RegisterChosenBySettings(std::filesystem::current_path()));
  // FormCreate ran inside the constructor, so a termination requested there is caught before the
  // window appears.
  if (window.form().TerminationRequested()) return 0;
  ShowWindow(window.handle(), SW_SHOWNORMAL);
  SetFocus(window.Find("Edit1"));

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (window.TranslateKeys(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
