// The window's controls: creating them in tab order and placing them at the current scaling.
#include <algorithm>
#include <cstdint>
#include <string>

#include "win32/form1_layout.h"
#include "win32/form1_window.h"
#include "win32/painted_controls.h"

namespace ortan::win32 {

namespace {

constexpr int kFirstControlId = 100;    // clear of IDOK and IDCANCEL, which Enter and Esc send
constexpr int kRaisedLabelPadding = 4;  // between the letters and the plate's left and right edges

struct ClassAndStyle {
  const wchar_t* windowClass;
  DWORD style;
  DWORD extendedStyle;
};

ClassAndStyle ClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button:
      return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
    case ControlKind::Edit:
      return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::RaisedLabel:
      return {kRaisedLabelClass, 0, 0};
    case ControlKind::VerdictLabel:
      break;
  }
  return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
}

HWND CreatePanel(const wchar_t* windowClass, HWND parent) {
  return CreateWindowExW(WS_EX_CONTROLPARENT, windowClass, L"",
                         WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                         parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

SIZE TextSize(HWND control) {
  const int length = GetWindowTextLengthW(control);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(control, text.data(), length + 1);
  HDC dc = GetDC(control);
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), length, &size);
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  return size;
}

}  // namespace

// Each control is made in its place with its font, so that start-up moves nothing.
void Form1Window::CreateControls() {
  fonts_ = std::make_unique<FontCache>(scaling_);
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->Get(kWindowFont)), FALSE);
  topPanel_ = CreatePanel(kGradientPanelClass, window_);
  buttonPanel_ = CreatePanel(kPanelClass, topPanel_);
  mainPanel_ = CreatePanel(kGradientPanelClass, window_);
  LayOutPanels();
  const auto layout = Form1Layout();
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const ControlLayout& control = layout[i];
    const ClassAndStyle kind = ClassOf(control.kind);
    HWND parent = control.parent == Container::MainPanel     ? mainPanel_
                  : control.parent == Container::ButtonPanel ? buttonPanel_
                                                             : topPanel_;
    const auto id = static_cast<std::intptr_t>(kFirstControlId + static_cast<int>(i));
    const RECT& bounds = control.bounds;
    HWND handle = CreateWindowExW(kind.extendedStyle, kind.windowClass, control.caption,
                                  WS_CHILD | WS_VISIBLE | kind.style, scaling_(bounds.left),
                                  scaling_(bounds.top), scaling_(bounds.right - bounds.left),
                                  scaling_(bounds.bottom - bounds.top), parent,
                                  reinterpret_cast<HMENU>(id), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->Get(control.font)), FALSE);
    controls_.push_back(handle);
    FitToText(handle);
  }
}

// Places every control again at a new scaling, with fonts of the new size.
void Form1Window::LayOutControls() {
  auto fonts = std::make_unique<FontCache>(scaling_);
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts->Get(kWindowFont)), FALSE);
  const auto layout = Form1Layout();
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const RECT& bounds = layout[i].bounds;
    SendMessageW(controls_[i], WM_SETFONT, reinterpret_cast<WPARAM>(fonts->Get(layout[i].font)),
                 FALSE);
    MoveWindow(controls_[i], scaling_(bounds.left), scaling_(bounds.top),
               scaling_(bounds.right - bounds.left), scaling_(bounds.bottom - bounds.top), TRUE);
    FitToText(controls_[i]);
  }
  fonts_ = std::move(fonts);
  LayOutPanels();
}

// Only the panels and the backgrounds follow the window's size; Panel3 keeps to the right edge.
void Form1Window::LayOutPanels() {
  RECT client;
  GetClientRect(window_, &client);
  const int width = client.right;
  const int height = client.bottom;
  const int top = scaling_(kTopPanelHeight);
  const int right = scaling_(kButtonPanelWidth);
  MoveWindow(topPanel_, 0, 0, width, top, TRUE);
  MoveWindow(mainPanel_, 0, top, width, height - top, TRUE);
  MoveWindow(buttonPanel_, width - 1 - right, 1, right, top - 2, TRUE);
}

// A verdict label takes the width of its text and none when empty, so that no white mark stays
// behind; a raised label grows to a longer caption.
void Form1Window::FitToText(HWND control) {
  const auto index = static_cast<std::size_t>(GetDlgCtrlID(control) - kFirstControlId);
  const ControlLayout& layout = Form1Layout()[index];
  const int designWidth = scaling_(layout.bounds.right - layout.bounds.left);
  const int height = scaling_(layout.bounds.bottom - layout.bounds.top);
  int width = designWidth;
  if (layout.kind == ControlKind::VerdictLabel) {
    width = GetWindowTextLengthW(control) == 0 ? 0 : static_cast<int>(TextSize(control).cx);
  } else if (layout.kind == ControlKind::RaisedLabel) {
    const int textWidth = static_cast<int>(TextSize(control).cx);
    width = std::max(designWidth, textWidth + 2 * scaling_(kRaisedLabelPadding));
  } else {
    return;
  }
  SetWindowPos(control, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form1Window::Forward(int id, int notification) {
  const auto layout = Form1Layout();
  const int index = id - kFirstControlId;
  if (index < 0 || index >= static_cast<int>(layout.size())) return;
  const ControlLayout& control = layout[static_cast<std::size_t>(index)];
  const bool fires = (control.kind == ControlKind::Button && notification == BN_CLICKED) ||
                     (control.kind == ControlKind::Edit && notification == EN_CHANGE);
  if (fires && control.handler != nullptr) (form_.*control.handler)();
}

}  // namespace ortan::win32
