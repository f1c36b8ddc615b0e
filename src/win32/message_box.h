#pragma once

#include <windows.h>

#include <functional>

#include "window/boxes.h"

namespace ortan::win32 {

// Shows a box modally and tells how it was left. Tests put their own in place of MessageBoxW.
using BoxShower = std::function<BoxAnswer(const Box&)>;

// The MessageBoxW style of a box: its buttons, icon and default button.
UINT MessageBoxStyle(const Box& box);
// What a MessageBoxW result means for the window.
BoxAnswer AnswerOf(int result);

// Shows `box` with MessageBoxW, owned by `owner` (may be null). Esc presses the box's escape
// button. Windows itself decides two cases: it disables the close box of a Yes/No box, and it
// reports the close box of an OK box as OK. A box with a second line (`detail`) is a task dialog,
// which shows it under the text in a smaller face.
BoxAnswer ShowMessageBox(const Box& box, HWND owner);

}  // namespace ortan::win32
