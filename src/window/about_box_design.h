#pragma once

#include <array>
#include <string_view>

#include "window/design_types.h"

namespace ortan {

// The about box as designed, for every view. It was laid out at 120 dpi: its pixels are at that
// setting. Its OK button is the default button; Esc and the close box hide the box as OK does.
inline constexpr int kAboutBoxDpi = 120;
inline constexpr std::string_view kAboutBoxName = "AboutBox";
inline constexpr std::string_view kAboutBoxTitle = "О программе";
inline constexpr int kAboutBoxClientWidth = 266;
inline constexpr int kAboutBoxClientHeight = 165;
inline constexpr FontDesign kAboutBoxFont{FontRole::Sans, 14, false};

// Panel1 is one pixel wider than the box, so that its right edge is out of sight.
inline constexpr std::string_view kAboutPanelName = "Panel1";
inline constexpr DesignRect kAboutPanel{0, 0, 267, 129};
inline constexpr Bevel kAboutPanelOuter = Bevel::Lowered;
inline constexpr Bevel kAboutPanelInner = Bevel::Raised;

// The program's icon, stretched to its place in the panel.
inline constexpr std::string_view kAboutIconName = "ProgramIcon";
inline constexpr DesignRect kAboutIcon{10, 10, 40, 40};

inline constexpr std::string_view kAboutOkName = "OKButton";
inline constexpr std::string_view kAboutOkCaption = "OK";
inline constexpr DesignRect kAboutOkButton{87, 133, 93, 31};

// A label in the panel; without a width it takes the size of its text from its top left corner.
struct AboutLabelDesign {
  std::string_view name;
  std::string_view text;
  DesignRect bounds;
  bool wraps;  // breaks its text into lines at its width
};

inline constexpr std::array kAboutLabels = std::to_array<AboutLabelDesign>({
    {"ProductName", "ОРТАН", {69, 10, 0, 0}, false},
    {"Version", "4.0", {118, 10, 0, 0}, false},
    {"DateLabel", "1 сентября 2004 г.", {69, 30, 0, 0}, false},
    {"Comments", "Авторы:", {69, 49, 52, 16}, true},
    {"Label1", "А. В. Орлов", {128, 49, 0, 0}, false},
    {"Label2", "Н. С. Тихонова", {128, 69, 0, 0}, false},
    {"Label3", "Кафедра общей электротехники", {39, 89, 0, 0}, false},
});

}  // namespace ortan
