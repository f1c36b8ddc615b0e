#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "win32/about_box.h"
#include "win32/fonts.h"
#include "win32/message_box.h"
#include "window/form1.h"
#include "window/window_view.h"

namespace ortan::win32 {

// The checker window in Win32: it creates the controls of the design table (form1_layout),
// implements the view calls on them and forwards their clicks and text changes to the window's
// behaviour (TForm1). Tests reach each control by its design name ("Edit1", "Button2", ...).
class Form1Window : public WindowView {
 public:
  // Creates the window hidden and runs FormCreate. `showBox` shows the window's boxes; by default
  // MessageBoxW.
  explicit Form1Window(BoxShower showBox = {});
  Form1Window(const Form1Window&) = delete;
  Form1Window& operator=(const Form1Window&) = delete;
  ~Form1Window() override;

  TForm1& form() { return form_; }
  HWND handle() const { return window_; }
  // The about box, made the first time it is asked for: most runs never show it, and the window
  // starts sooner without it.
  AboutBox& aboutBox();
  // The control of that design name, or null.
  HWND Find(std::string_view name) const;
  // Keyboard navigation of the window and the about box: Tab, Enter, Esc. True when `message`
  // was used up.
  bool TranslateKeys(MSG& message) const;

  std::string Text(Control control) const override;
  void SetText(Control control, std::string_view text) override;
  void SetEnabled(Control control, bool enabled) override;
  void SetReadOnly(Control control, bool readOnly) override;
  BoxAnswer ShowBox(const Box& box) override;
  void ShowAbout() override;
  // Ends the running message loop. Before the loop starts, main() asks TerminationRequested().
  void Terminate() override;

  // The window procedure's work, for this window's messages.
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void CreateControls();
  void LayOutControls();
  void LayOutPanels();
  void FitToText(HWND control);
  void Forward(int id, int notification);
  bool IsVerdictLabel(HWND control) const;
  HWND Of(Control control) const;

  BoxShower showBox_;
  Scaling scaling_;
  std::unique_ptr<FontCache> fonts_;
  HWND window_ = nullptr;
  HWND topPanel_ = nullptr;     // Panel1 with abcBackground1
  HWND buttonPanel_ = nullptr;  // Panel3
  HWND mainPanel_ = nullptr;    // Panel2 with abcBackground2
  std::vector<HWND> controls_;  // by index in the design table
  bool forwarding_ = false;     // the controls' events reach TForm1 once all exist
  std::unique_ptr<AboutBox> aboutBox_;
  TForm1 form_;
};

}  // namespace ortan::win32
