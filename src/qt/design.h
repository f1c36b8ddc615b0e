#pragma once

#include <QColor>
#include <QFont>

#include "window/design_types.h"

namespace ortan {

// The sans face that stands in for both of the design's faces: Cyrillic letters, narrow like them.
inline constexpr const char* kSansFamily = "DejaVu Sans Condensed";

// A sans font of the given character height in pixels.
QFont DesignFont(int pixelHeight, bool bold);
// The font of a design, in the sans face whatever its role.
QFont DesignFont(const FontDesign& font);

inline QColor ToQColor(Rgb colour) {
  return QColor(colour.red, colour.green, colour.blue);
}

}  // namespace ortan
