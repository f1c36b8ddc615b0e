// The Win32 window is built as the window's design says: every control with its name, place,
// caption, font and state, the tab order and the panels, at the window's own dpi setting.
#include <cstdlib>
#include <string>

#include "win32/win32_fixture.h"
#include "window/form1_design.h"

namespace ortan::testing {
namespace {

using LayoutWin32Test = Win32WindowTest;

bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Show(const RECT& r) {
  return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + "}";
}

RECT ClientArea(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return client;
}

// Where the design puts a control in a client area of that size at that scaling.
RECT DesignPlace(const ControlDesign& design, const RECT& client, win32::Scaling scaling) {
  Frame panel{0, 0, client.right, client.bottom};
  if (design.parent != Parent::Form1) {
    panel = PanelFrames(client.right, client.bottom,
                        scaling)[static_cast<std::size_t>(design.parent) - 1];
  }
  const int left = panel.left + scaling(design.bounds.left);
  const int top = panel.top + scaling(design.bounds.top);
  return {left, top, left + scaling(design.bounds.width), top + scaling(design.bounds.height)};
}

TEST_F(LayoutWin32Test, WindowHasTheDesignsTitleAndClientSize) {
  win32::Form1Window& window = OpenWindow();
  const win32::Scaling scaling = win32::WindowScaling(window.handle());
  wchar_t title[64] = {};
  GetWindowTextW(window.handle(), title, 64);
  EXPECT_EQ(WideToUtf8(title), kForm1Title);
  const RECT client = ClientArea(window.handle());
  EXPECT_EQ(client.right, scaling(kForm1ClientWidth));
  EXPECT_EQ(client.bottom, scaling(kForm1ClientHeight));
}

// The edit fields and buttons are child windows (Panel3's inside it), the labels are painted;
// a raised label grows to its caption in a wider face, and an empty verdict label takes no room.
TEST_F(LayoutWin32Test, EveryControlIsBuiltAsDesigned) {
  win32::Form1Window& window = OpenWindow();
  const win32::Scaling scaling = win32::WindowScaling(window.handle());
  const RECT client = ClientArea(window.handle());
  for (const ControlDesign& design : kForm1Controls) {
    SCOPED_TRACE(std::string(design.name));
    const RECT expected = DesignPlace(design, client, scaling);
    const RECT bounds = window.Bounds(design.name);
    switch (design.kind) {
      case ControlKind::Button:
      case ControlKind::Edit:
        EXPECT_TRUE(bounds == expected) << Show(bounds) << " not " << Show(expected);
        break;
      case ControlKind::RaisedLabel:
        EXPECT_EQ(bounds.left, expected.left);
        EXPECT_EQ(bounds.top, expected.top);
        EXPECT_EQ(bounds.bottom, expected.bottom);
        EXPECT_GE(bounds.right, expected.right);
        break;
      case ControlKind::VerdictLabel:
        EXPECT_TRUE(bounds == (RECT{expected.left, expected.top, expected.left, expected.bottom}))
            << Show(bounds);
        break;
    }
    HWND child = window.Find(design.name);
    EXPECT_EQ(child != nullptr, TakesFocus(design.kind));
    if (child != nullptr) {
      EXPECT_EQ(GetParent(child) == window.handle(), design.parent != Parent::Panel3);
      EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)),
                window.Font(design.name));
    }
    EXPECT_EQ(window.Text(design.name), design.caption);
    EXPECT_EQ(window.Enabled(design.name), design.enabled);

    LOGFONTW font{};
    ASSERT_NE(GetObjectW(window.Font(design.name), sizeof font, &font), 0);
    EXPECT_EQ(font.lfHeight, -scaling(design.font.height));
    EXPECT_EQ(font.lfWeight, design.font.bold ? FW_BOLD : FW_NORMAL);
    EXPECT_STREQ(font.lfFaceName, win32::FontFor(design.font).face);
  }
  EXPECT_EQ(window.Find("Panel1"), nullptr);
  EXPECT_EQ(window.Font("Panel1"), nullptr);
}

// Tab walks the fields and buttons in the design's order, and from the last back to the first.
TEST_F(LayoutWin32Test, TabOrderFollowsTheDesign) {
  win32::Form1Window& window = OpenWindow();
  std::vector<HWND> order;
  for (const ControlDesign& design : kForm1Controls) {
    if (!TakesFocus(design.kind)) continue;
    order.push_back(Control(std::string(design.name).c_str()));
    // Every control must be enabled to take part.
    EnableWindow(order.back(), TRUE);
  }
  ASSERT_EQ(order.size(), 15U);
  for (std::size_t i = 1; i <= order.size(); ++i) {
    const HWND expected = order[i % order.size()];
    EXPECT_EQ(GetNextDlgTabItem(window.handle(), order[i - 1], FALSE), expected) << "at " << i;
  }
}

// When the window widens, Panel3 and its buttons keep to the right edge; the rest stays.
TEST_F(LayoutWin32Test, OnlyPanel3FollowsTheRightEdge) {
  win32::Form1Window& window = OpenWindow();
  const win32::Scaling scaling = win32::WindowScaling(window.handle());
  RECT frame;
  GetWindowRect(window.handle(), &frame);
  const int wider = scaling(100);
  SetWindowPos(window.handle(), nullptr, 0, 0, frame.right - frame.left + wider,
               frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const RECT client = ClientArea(window.handle());
  ASSERT_EQ(client.right, scaling(kForm1ClientWidth) + wider);
  for (const ControlDesign& design : kForm1Controls) {
    if (design.kind != ControlKind::Button && design.kind != ControlKind::Edit) continue;
    const RECT bounds = window.Bounds(design.name);
    const RECT expected = DesignPlace(design, client, scaling);
    EXPECT_TRUE(bounds == expected) << design.name << ' ' << Show(bounds);
  }
  // Panel3 inside Panel1's bevel, at its right end.
  RECT panel3;
  GetWindowRect(GetParent(Control("Button1")), &panel3);
  MapWindowPoints(nullptr, window.handle(), reinterpret_cast<POINT*>(&panel3), 2);
  const Frame designed = PanelFrames(client.right, client.bottom, scaling)[2];
  EXPECT_TRUE(panel3 == (RECT{designed.left, designed.top, designed.right, designed.bottom}))
      << Show(panel3);
  EXPECT_EQ(panel3.right, client.right - 1);
  EXPECT_EQ(panel3.top, 1);
}

// The window takes the size of its design at its own dpi setting, whatever setting it was first
// made at: the screen's at sign-in may differ from the monitor's now (wine has one setting for
// all, so the first guess stands in for a stale one), and a window of a thread that is not aware
// of the setting is at 96 dpi as far as it can tell. ORTAN_TEST_DPI names the setting the test run
// was given (the build's ctest runs the test at 96 and, in a wine prefix of its own, at 120).
TEST_F(LayoutWin32Test, SizeFollowsTheWindowsOwnSetting) {
  if (const char* dpi = std::getenv("ORTAN_TEST_DPI")) {
    ASSERT_EQ(static_cast<int>(GetDpiForSystem()), std::atoi(dpi));
  }
  const struct {
    const char* name;
    DPI_AWARENESS_CONTEXT awareness;  // for the thread that makes the window; null: the manifest's
    int firstGuess;
  } cases[] = {
      {"the manifest's", nullptr, 0},
      {"the manifest's", nullptr, 96},
      {"the manifest's", nullptr, 144},
      {"system", DPI_AWARENESS_CONTEXT_SYSTEM_AWARE, 0},
      {"unaware", DPI_AWARENESS_CONTEXT_UNAWARE, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", first made at " + std::to_string(c.firstGuess));
    DPI_AWARENESS_CONTEXT previous = nullptr;
    if (c.awareness != nullptr) {
      previous = SetThreadDpiAwarenessContext(c.awareness);
      ASSERT_NE(previous, nullptr);
    }
    win32::Form1Window& window =
        OpenWindow(c.firstGuess == 0 ? win32::ScreenScaling() : win32::Scaling{c.firstGuess});
    const int dpi = static_cast<int>(GetDpiForWindow(window.handle()));
    const RECT client = ClientArea(window.handle());
    EXPECT_EQ(client.right, MulDiv(kForm1ClientWidth, dpi, win32::kDesignDpi));
    EXPECT_EQ(client.bottom, MulDiv(kForm1ClientHeight, dpi, win32::kDesignDpi));
    const ControlDesign& edit1 = DesignOf(ortan::Control::GroupField);
    const RECT edit = window.Bounds(edit1.name);
    EXPECT_EQ(edit.right - edit.left, MulDiv(edit1.bounds.width, dpi, win32::kDesignDpi));
    LOGFONTW font{};
    GetObjectW(window.Font(edit1.name), sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -MulDiv(edit1.font.height, dpi, win32::kDesignDpi));
    window_.reset();
    if (previous != nullptr) SetThreadDpiAwarenessContext(previous);
  }
}

}  // namespace
}  // namespace ortan::testing
