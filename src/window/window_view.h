#pragma once

#include <string>
#include <string_view>

#include "window/boxes.h"
#include "window/control.h"

namespace ortan {

// What the window's behaviour needs of a front end. Texts are UTF-8. A front end creates and lays
// out the controls, implements these calls on them and forwards each control's events to the
// TForm1 handler of the same name (a change of Edit1's text to Edit1Change, a click on Button2 to
// Button2Click, ...).
class WindowView {
 public:
  virtual ~WindowView() = default;

  virtual std::string Text(Control control) const = 0;
  // A label's caption or an edit field's text. Setting an edit field's text may run its change
  // handler, as typing does.
  virtual void SetText(Control control, std::string_view text) = 0;
  virtual void SetEnabled(Control control, bool enabled) = 0;
  virtual void SetReadOnly(Control control, bool readOnly) = 0;

  // Shows the box modally and tells how it was left.
  virtual BoxAnswer ShowBox(const Box& box) = 0;
  // Shows the about box without blocking the window, or brings it to the front.
  virtual void ShowAbout() = 0;
  // Asks the program to end: its message loop ends, or does not start.
  virtual void Terminate() = 0;
};

}  // namespace ortan
