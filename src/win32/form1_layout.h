#pragma once

#include <span>

#include "win32/fonts.h"
#include "window/form1.h"

namespace ortan::win32 {

enum class ControlKind { Button, Edit, RaisedLabel, VerdictLabel };
// Panel1 along the top, Panel3 at its right end, Panel2 below them.
enum class Container { TopPanel, ButtonPanel, MainPanel };

using Handler = void (TForm1::*)();

// One control of the window as designed: its place in its panel at 96 dpi, its font and the
// TForm1 handler its click or change runs.
struct ControlLayout {
  const char* name;
  ControlKind kind;
  Container parent;
  RECT bounds;  // left, top, right, bottom
  const wchar_t* caption;
  FontSpec font;
  Handler handler;
};

// In tab order within each panel (Panel1's before Panel2's); the controls without a tab stop
// come first.
std::span<const ControlLayout> Form1Layout();

inline constexpr int kClientWidth = 688;
inline constexpr int kClientHeight = 409;
inline constexpr int kTopPanelHeight = 33;
inline constexpr int kButtonPanelWidth = 215;

}  // namespace ortan::win32
