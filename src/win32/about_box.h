#pragma once

#include <windows.h>

#include <memory>

#include "win32/fonts.h"

namespace ortan::win32 {

// The modeless about box: created hidden with the main window, shown by the about button, hidden
// (never destroyed) by its OK button, Enter, Esc or its close box.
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
