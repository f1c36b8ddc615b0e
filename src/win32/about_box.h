#pragma once

#include <windows.h>

#include <memory>

#include "win32/fonts.h"

namespace ortan::win32 {

// The modeless about box of the design in window/about_box_design.h: made hidden when it is
// first asked for, at its own monitor's setting, shown by the about button, hidden (never
// destroyed) by its OK button, Enter, Esc or its close box, and destroyed with the main window.
class AboutBox {
 public:
  explicit AboutBox(HWND owner);
  AboutBox(const AboutBox&) = delete;
  AboutBox& operator=(const AboutBox&) = delete;
  ~AboutBox();

  HWND handle() const { return window_; }
  // Shows the box centred on the screen, or brings it to the front.
  void Show();
  void Hide();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void CreateControls();
  void LayOut();
  void Paint(HDC dc);

  HWND window_ = nullptr;
  HICON icon_ = nullptr;
  Scaling scaling_;
  int clientWidth_ = 0;
  std::unique_ptr<FontCache> fonts_;
};

}  // namespace ortan::win32
