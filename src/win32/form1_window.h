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
#include "window/form1_design.h"
#include "window/window_view.h"

namespace ortan::win32 {

// The checker window in Win32: it creates the controls of the window's design
// (window/form1_design.h), implements the view calls on them and forwards their clicks and text
// changes to the TForm1 handlers the design names. The edit fields and buttons are child windows;
// the panels and labels are painted by the window itself (but for Panel3, which cuts off its
// buttons), which keeps start-up short: every child window costs time to make and to show. Tests
// reach each control by its design name ("Edit1", "Label3", "Button2", ...).
class Form1Window : public WindowView {
 public:
  // Creates the window hidden and runs FormCreate. `showBox` shows the window's boxes; empty,
  // MessageBoxW. `firstGuess`: the setting the window is made at before it can be asked for its
  // own, which then decides its size (the screen's at sign-in, ScreenScaling(), as a rule).
  // `access`: the way to the register.
  Form1Window(BoxShower showBox, Scaling firstGuess, std::unique_ptr<RegisterAccess> access);
  Form1Window(const Form1Window&) = delete;
  Form1Window& operator=(const Form1Window&) = delete;
  ~Form1Window() override;

  TForm1& form() { return form_; }
  HWND handle() const { return window_; }
  // The about box, made the first time it is asked for: most runs never show it, and the window
  // starts sooner without it.
  AboutBox& aboutBox();
  // The child window of that design name; null for a painted label or an unknown name.
  HWND Find(std::string_view name) const;
  // The text, rectangle (in the client area) and state of the control of that design name,
  // child window or painted label.
  std::string Text(std::string_view name) const;
  RECT Bounds(std::string_view name) const;
  bool Enabled(std::string_view name) const;
  // The font the control of that design name is drawn in; null for an unknown name.
  HFONT Font(std::string_view name) const;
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
  // A label of the design, which the window paints.
  struct PaintedLabel {
    std::wstring caption;
    RECT bounds{};  // in the client area, fitted to the caption
    bool enabled = true;
  };

  void CreateControls();
  void LayOutControls();
  void PlaceButtonPanel();
  RECT PanelFrame(Parent panel) const;
  RECT DesignBounds(std::size_t index) const;
  void FitLabels();
  void FitLabel(std::size_t index, HDC dc);
  void SetCaption(std::size_t index, std::wstring caption);
  void Paint(HDC dc);
  void Forward(int id, int notification);

  BoxShower showBox_;
  Scaling scaling_;
  std::unique_ptr<FontCache> fonts_;
  HWND window_ = nullptr;
  HWND buttonPanel_ = nullptr;  // Panel3, which cuts off its buttons at its edges
  // By index in kForm1Controls: the child window (null for a label) and the painted label.
  std::vector<HWND> controls_;
  std::vector<PaintedLabel> labels_;
  bool forwarding_ = false;  // the controls' events reach TForm1 once all exist
  std::unique_ptr<AboutBox> aboutBox_;
  TForm1 form_;
};

}  // namespace ortan::win32
