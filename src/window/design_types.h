#pragma once

#include <cstdint>

namespace ortan {

// What the designs of the window and the about box are made of.

// A rectangle in its panel's client area.
struct DesignRect {
  int left;
  int top;
  int width;
  int height;
};

// The sans face of the window, or the heading face of the raised labels (each view names the
// face it stands for; one face may stand for both).
enum class FontRole { Sans, Heading };

struct FontDesign {
  FontRole role;
  int height;  // character height in pixels, without the internal leading
  bool bold;
};

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};

// The classic desktop scheme the window was drawn in. The Win32 view takes the scheme's colours
// (all but the gradient's and the verdicts' white) from the system, whose classic scheme has these.
inline constexpr Rgb kButtonFace{0xD4, 0xD0, 0xC8};
inline constexpr Rgb kActiveBorder{0xD4, 0xD0, 0xC8};  // the raised labels' plates
inline constexpr Rgb kBevelLight{0xFF, 0xFF, 0xFF};
inline constexpr Rgb kBevelShadow{0x80, 0x80, 0x80};
inline constexpr Rgb kCaptionText{0xFF, 0xFF, 0xFF};  // the raised labels' highlight
inline constexpr Rgb kWindowText{0x00, 0x00, 0x00};
inline constexpr Rgb kGradientTop{0xC0, 0xC0, 0xC0};     // the panels' backgrounds, silver ...
inline constexpr Rgb kGradientBottom{0xFF, 0xFF, 0xFF};  // ... to white
inline constexpr Rgb kVerdictBackground{0xFF, 0xFF, 0xFF};

// A one-pixel frame, light along the top and left edges (raised) or along the bottom and right.
enum class Bevel { None, Raised, Lowered };

}  // namespace ortan
