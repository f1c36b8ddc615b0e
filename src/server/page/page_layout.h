#pragma once

#include <cstddef>

#include "window/about_box_design.h"
#include "window/form1_design.h"

namespace ortan::page_layout {

// The places the page shares between its markup and its style sheet, at 96 dpi like the design.

// The frames of the window's panels at the design's client size.
inline constexpr auto kPanelFrames =
    PanelFrames(kForm1ClientWidth, kForm1ClientHeight, [](int pixels) { return pixels; });

// A panel's rectangle in its parent's, as the design places controls: from the parent's top left
// corner, bevel included.
constexpr DesignRect PanelRect(std::size_t i) {
  const Parent parent = kForm1Panels[i].parent;
  const Frame origin =
      parent == Parent::Form1 ? Frame{} : kPanelFrames[static_cast<std::size_t>(parent) - 1];
  const Frame& frame = kPanelFrames[i];
  return {frame.left - origin.left, frame.top - origin.top, frame.right - frame.left,
          frame.bottom - frame.top};
}

// The access code has no place in the window: it gets a strip of its own below the window,
// written inside Panel2 so that it comes after the name in the tab order.
inline constexpr std::string_view kCodeStripName = "CodeStrip";
inline constexpr std::string_view kCodeLabelName = "CodeLabel";
inline constexpr std::string_view kCodeFieldName = "AccessCode";
inline constexpr std::string_view kCodeCaption = "Код доступа";
inline constexpr int kCodeStripHeight = 44;
inline constexpr DesignRect kCodeStrip{0, kForm1ClientHeight, kForm1ClientWidth, kCodeStripHeight};
inline constexpr DesignRect kCodeLabel{48, 11, 137, 22};  // in the strip
inline constexpr DesignRect kCodeField{192, 6, 281, 32};
inline constexpr FontDesign kCodeLabelFont{FontRole::Heading, 15, true};
inline constexpr FontDesign kCodeFieldFont{FontRole::Sans, 16, true};

// The strip in Panel2's coordinates.
constexpr DesignRect CodeStripInPanel2() {
  const DesignRect panel2 = PanelRect(static_cast<std::size_t>(Parent::Panel2) - 1);
  return {kCodeStrip.left - panel2.left, kCodeStrip.top - panel2.top, kCodeStrip.width,
          kCodeStrip.height};
}

// In the confirmation, read with its text but not shown: the name it asks about.
inline constexpr std::string_view kConfirmedName = "ConfirmBoxName";

// The about box was laid out at 120 dpi.
constexpr int AboutPixels(int designPixels) {
  return (designPixels * 96 + kAboutBoxDpi / 2) / kAboutBoxDpi;
}
constexpr DesignRect AboutRect(const DesignRect& r) {
  return {AboutPixels(r.left), AboutPixels(r.top), AboutPixels(r.width), AboutPixels(r.height)};
}

// The title bar the page draws above the window and above its boxes.
inline constexpr int kTitleBarHeight = 24;

}  // namespace ortan::page_layout
