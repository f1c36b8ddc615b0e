// The window's controls: creating the child windows in tab order, placing them and the painted
// labels at the current scaling, and painting the panels and labels.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "win32/form1_window.h"
#include "win32/memory_dc.h"
#include "win32/painted_controls.h"
#include "win32/wide_text.h"

namespace ortan::win32 {

namespace {

constexpr int kFirstControlId = 100;    // clear of IDOK and IDCANCEL, which Enter and Esc send
constexpr int kRaisedLabelPadding = 4;  // between the letters and the plate's left and right edges
// Panel3 is a child window, which cuts off its buttons at its edges; the window paints the others.
constexpr Parent kButtonPanel = Parent::Panel3;

// The captions in UTF-16, by index in kForm1Controls, made while compiling.
constexpr std::size_t kCaptionCapacity =
    WideCapacity(kForm1Controls, [](const ControlDesign& control) { return control.caption; });
constexpr auto kCaptions = [] {
  std::array<WideText<kCaptionCapacity>, kForm1Controls.size()> captions{};
  for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
    captions[i] = Widen<kCaptionCapacity>(kForm1Controls[i].caption);
  }
  return captions;
}();

// PaintPanel draws a raised bevel, as the design's panels have.
static_assert(std::ranges::all_of(kForm1Panels, [](const PanelDesign& panel) {
  return panel.kind == PanelKind::Background || panel.outer == Bevel::Raised;
}));

// A panel with a background is shaded from silver to white inside its bevel.
constexpr bool HasBackground(Parent panel) {
  for (const PanelDesign& design : kForm1Panels) {
    if (design.kind == PanelKind::Background && design.parent == panel) return true;
  }
  return false;
}

bool IsLabel(ControlKind kind) {
  return kind == ControlKind::RaisedLabel || kind == ControlKind::VerdictLabel;
}

struct ClassAndStyle {
  const wchar_t* windowClass;
  DWORD style;
  DWORD extendedStyle;
};

ClassAndStyle ClassOf(ControlKind kind) {
  if (kind == ControlKind::Button) return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
  return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
}

// `bounds` in the client area of `from`, in that of `to`.
RECT MapRect(HWND from, HWND to, RECT bounds) {
  MapWindowPoints(from, to, reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

void MoveTo(HWND control, const RECT& bounds) {
  MoveWindow(control, bounds.left, bounds.top, bounds.right - bounds.left,
             bounds.bottom - bounds.top, TRUE);
}

}  // namespace

// Each child window is made in its place with its font, so that start-up moves nothing.
void Form1Window::CreateControls() {
  fonts_ = std::make_unique<FontCache>(scaling_);
  const RECT panel = PanelFrame(kButtonPanel);
  buttonPanel_ = CreateWindowExW(WS_EX_CONTROLPARENT, kButtonPanelClass, L"",
                                 WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, panel.left, panel.top,
                                 panel.right - panel.left, panel.bottom - panel.top, window_,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
  controls_.assign(kForm1Controls.size(), nullptr);
  labels_.resize(kForm1Controls.size());
  for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
    const ControlDesign& control = kForm1Controls[i];
    if (IsLabel(control.kind)) {
      labels_[i].caption = kCaptions[i].c_str();
      labels_[i].enabled = control.enabled;
      continue;
    }
    const ClassAndStyle kind = ClassOf(control.kind);
    const DWORD state = control.enabled ? 0 : WS_DISABLED;
    const auto id = static_cast<std::intptr_t>(kFirstControlId + static_cast<int>(i));
    HWND parent = control.parent == kButtonPanel ? buttonPanel_ : window_;
    const RECT bounds = MapRect(window_, parent, DesignBounds(i));
    controls_[i] =
        CreateWindowExW(kind.extendedStyle, kind.windowClass, kCaptions[i].c_str(),
                        WS_CHILD | WS_VISIBLE | kind.style | state, bounds.left, bounds.top,
                        bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                        reinterpret_cast<HMENU>(id), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(controls_[i], WM_SETFONT,
                 reinterpret_cast<WPARAM>(fonts_->Get(FontFor(control.font))), FALSE);
  }
  FitLabels();
}

// Places every control again at a new scaling, with fonts of the new size.
void Form1Window::LayOutControls() {
  auto fonts = std::make_unique<FontCache>(scaling_);
  PlaceButtonPanel();
  for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
    if (controls_[i] == nullptr) continue;
    SendMessageW(controls_[i], WM_SETFONT,
                 reinterpret_cast<WPARAM>(fonts->Get(FontFor(kForm1Controls[i].font))), FALSE);
    MoveTo(controls_[i], MapRect(window_, GetParent(controls_[i]), DesignBounds(i)));
  }
  fonts_ = std::move(fonts);
  FitLabels();
  InvalidateRect(window_, nullptr, FALSE);
}

// Panel3 keeps to the right edge of the window, and its buttons with it.
void Form1Window::PlaceButtonPanel() {
  MoveTo(buttonPanel_, PanelFrame(kButtonPanel));
}

// The frame of a panel of the design in the client area at the current scaling; only the panels
// follow the window's size.
RECT Form1Window::PanelFrame(Parent panel) const {
  RECT client;
  GetClientRect(window_, &client);
  if (panel == Parent::Form1) return client;
  const Frame frame =
      PanelFrames(client.right, client.bottom, scaling_)[static_cast<std::size_t>(panel) - 1];
  return {frame.left, frame.top, frame.right, frame.bottom};
}

// The design rectangle of a control, in the client area at the current scaling.
RECT Form1Window::DesignBounds(std::size_t index) const {
  const ControlDesign& control = kForm1Controls[index];
  const RECT panel = PanelFrame(control.parent);
  const DesignRect& design = control.bounds;
  const int left = panel.left + scaling_(design.left);
  const int top = panel.top + scaling_(design.top);
  return {left, top, left + scaling_(design.width), top + scaling_(design.height)};
}

void Form1Window::FitLabels() {
  const MemoryDc dc;
  for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
    if (IsLabel(kForm1Controls[i].kind)) FitLabel(i, dc);
  }
}

// A verdict label takes the width of its text and none when empty, so that no white mark stays
// behind; a raised label grows to a longer caption.
void Form1Window::FitLabel(std::size_t index, HDC dc) {
  const ControlDesign& control = kForm1Controls[index];
  PaintedLabel& label = labels_[index];
  label.bounds = DesignBounds(index);
  const int designWidth = label.bounds.right - label.bounds.left;
  const int textWidth = label.caption.empty()
                            ? 0
                            : MeasureText(dc, label.caption, fonts_->Get(FontFor(control.font))).cx;
  const int width = control.kind == ControlKind::VerdictLabel
                        ? textWidth
                        : std::max(designWidth, textWidth + 2 * scaling_(kRaisedLabelPadding));
  label.bounds.right = label.bounds.left + width;
}

// A new caption repaints where the label was and where it is now.
void Form1Window::SetCaption(std::size_t index, std::wstring caption) {
  PaintedLabel& label = labels_[index];
  if (caption == label.caption) return;
  InvalidateRect(window_, &label.bounds, FALSE);
  label.caption = std::move(caption);
  FitLabel(index, MemoryDc());
  InvalidateRect(window_, &label.bounds, FALSE);
}

// The panels, then the labels on them, each kept inside its panel. Panel3 paints itself.
void Form1Window::Paint(HDC dc) {
  for (const Parent panel : {Parent::Panel1, Parent::Panel2, Parent::Panel3}) {
    if (panel == kButtonPanel) continue;
    PaintPanel(dc, PanelFrame(panel),
               HasBackground(panel) ? PanelFill::Gradient : PanelFill::ButtonFace);
  }
  for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
    const ControlDesign& control = kForm1Controls[i];
    const PaintedLabel& label = labels_[i];
    if (!IsLabel(control.kind) || IsRectEmpty(&label.bounds)) continue;
    const RECT panel = PanelFrame(control.parent);
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, panel.left, panel.top, panel.right, panel.bottom);
    const HFONT font = fonts_->Get(FontFor(control.font));
    if (control.kind == ControlKind::RaisedLabel) {
      PaintRaisedLabel(dc, label.bounds, label.caption, font);
    } else {
      PaintVerdictLabel(dc, label.bounds, label.caption, font, label.enabled);
    }
    RestoreDC(dc, saved);
  }
}

void Form1Window::Forward(int id, int notification) {
  const int index = id - kFirstControlId;
  if (index < 0 || index >= static_cast<int>(kForm1Controls.size())) return;
  const ControlDesign& control = kForm1Controls[static_cast<std::size_t>(index)];
  const bool fires = (control.kind == ControlKind::Button && notification == BN_CLICKED) ||
                     (control.kind == ControlKind::Edit && notification == EN_CHANGE);
  if (fires && control.handler != nullptr) (form_.*control.handler)();
}

}  // namespace ortan::win32
