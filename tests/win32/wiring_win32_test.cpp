// The Win32 window forwards each control's events to its handler, and the view calls reach the
// controls. What the handlers do is tested on a fake view (tests/window).
#include <utility>

#include "win32/win32_fixture.h"

namespace ortan::testing {
namespace {

using WiringWin32Test = Win32WindowTest;

// A wiped field shows that a filter ran; a kept one that it was the field's own filter. Texts that
// cannot be typed one character at a time ("$", "0" alone are out of range) are pasted whole.
TEST_F(WiringWin32Test, ChangingEachEditFieldRunsItsFilter) {
  OpenWindow();
  const struct {
    const char* field;
    const char* text;
    bool pasted;
    const char* kept;
  } cases[] = {
      {"Edit1", "12", false, "12"}, {"Edit1", "13", false, ""},        {"Edit1", "$C", true, "$C"},
      {"Edit2", "40", false, "40"}, {"Edit2", "41", false, ""},        {"Edit2", "1 ", false, ""},
      {"Edit3", "30", false, "30"}, {"Edit3", "31", false, ""},        {"Edit3", "05", true, "05"},
      {"Edit3", "05", false, "5"},  {"Edit5", "-1,", false, ""},       {"Edit6", "-1,", false, ""},
      {"Edit7", "1.5e", false, ""}, {"Edit8", "x", false, ""},         {"Edit9", "1..", false, ""},
      {"Edit10", "-1,", false, ""}, {"Edit10", "-1.5", false, "-1.5"}, {"Edit5", "-", false, "-"},
      {"Edit6", ".", false, "."},   {"Edit7", "1e5", true, "1e5"},
  };
  for (const auto& c : cases) {
    SetText(c.field, "");
    if (c.pasted) {
      SetText(c.field, c.text);
    } else {
      Type(c.field, c.text);
    }
    EXPECT_EQ(Text(c.field), c.kept) << c.field << " \"" << c.text << '"';
  }
}

// The read-only name field has no filter: whatever the window puts there stays.
TEST_F(WiringWin32Test, NameFieldIsReadOnlyAndUnfiltered) {
  OpenWindow();
  EXPECT_NE(GetWindowLongPtrW(Control("Edit4"), GWL_STYLE) & ES_READONLY, 0);
  SetText("Edit4", "Иванова А. С.");
  EXPECT_EQ(Text("Edit4"), "Иванова А. С.");
}

TEST_F(WiringWin32Test, EachButtonRunsItsHandler) {
  win32::Form1Window& window = OpenWindow();
  Click("Button2");
  EXPECT_EQ(boxes_, Texts{kConfirmText});
  EXPECT_TRUE(InAnsweringState());

  Click("Button4");
  EXPECT_TRUE(InIdentificationState());

  Click("Button2");
  Click("Button3");
  EXPECT_TRUE(InIdentificationState());
  EXPECT_EQ(ReadProgress(kRegisterFileName, keys_, 1, 1, 1).count, 1);

  HWND about = window.aboutBox().handle();
  EXPECT_FALSE(IsWindowVisible(about));
  Click("Button5");
  EXPECT_TRUE(IsWindowVisible(about));
  SendMessageW(GetDlgItem(about, IDOK), BM_CLICK, 0, 0);
  EXPECT_FALSE(IsWindowVisible(about));

  EXPECT_FALSE(QuitPosted());
  EXPECT_FALSE(window.form().TerminationRequested());
  Click("Button1");
  EXPECT_TRUE(window.form().TerminationRequested());
  EXPECT_TRUE(QuitPosted());
}

TEST_F(WiringWin32Test, ViewCallsReachTheControls) {
  win32::Form1Window& window = OpenWindow();
  for (int c = 0; c < kControlCount; ++c) {
    const auto control = static_cast<ortan::Control>(c);
    const std::string name(ControlName(control));
    SCOPED_TRACE(name);
    if (c < static_cast<int>(ortan::Control::CheckInButton)) {
      window.SetText(control, "7");
      EXPECT_EQ(Text(name.c_str()), "7");
      EXPECT_EQ(window.Text(control), "7");
    }
    window.SetEnabled(control, false);
    EXPECT_FALSE(Enabled(name.c_str()));
    window.SetEnabled(control, true);
    EXPECT_TRUE(Enabled(name.c_str()));
  }
  window.SetText(ortan::Control::AnswersHeading, "ОТВЕТЫ: попыток 13");
  EXPECT_EQ(Text("abcRotLabel6"), "ОТВЕТЫ: попыток 13");

  window.SetReadOnly(ortan::Control::NameField, false);
  EXPECT_EQ(GetWindowLongPtrW(Control("Edit4"), GWL_STYLE) & ES_READONLY, 0);
  window.SetReadOnly(ortan::Control::NameField, true);
  EXPECT_NE(GetWindowLongPtrW(Control("Edit4"), GWL_STYLE) & ES_READONLY, 0);
}

// An empty verdict label leaves no white mark; a verdict makes room for itself; the count
// heading grows to its longer caption.
TEST_F(WiringWin32Test, LabelsSizeThemselvesToTheirText) {
  win32::Form1Window& window = OpenWindow();
  const auto Width = [&window](const char* name) {
    const RECT bounds = window.Bounds(name);
    return bounds.right - bounds.left;
  };
  EXPECT_EQ(Width("Label3"), 0);
  window.SetText(ortan::Control::VerdictLabel3, "ОШИБКА");
  const int wrongWidth = Width("Label3");
  window.SetText(ortan::Control::VerdictLabel3, "ВЕРНО");
  EXPECT_GT(wrongWidth, Width("Label3"));
  window.SetText(ortan::Control::VerdictLabel3, "");
  EXPECT_EQ(Width("Label3"), 0);

  const int headingWidth = Width("abcRotLabel6");
  window.SetText(ortan::Control::AnswersHeading, "ОТВЕТЫ: попыток 13");
  EXPECT_GT(Width("abcRotLabel6"), headingWidth);
}

}  // namespace
}  // namespace ortan::testing
