#pragma once

#include <QColor>
#include <QFont>

namespace ortan {

// The sans face that stands in for the designed faces: Cyrillic letters, narrow like them.
inline constexpr const char* kSansFamily = "DejaVu Sans Condensed";

// A sans font of the given character height in pixels.
QFont DesignFont(int pixelHeight, bool bold);

// Colours of the classic desktop scheme the window was drawn in.
inline const QColor kButtonFace{0xD4, 0xD0, 0xC8};
inline const QColor kActiveBorder{0xD4, 0xD0, 0xC8};
inline const QColor kBevelLight{0xFF, 0xFF, 0xFF};
inline const QColor kBevelShadow{0x80, 0x80, 0x80};
inline const QColor kSilver{0xC0, 0xC0, 0xC0};

}  // namespace ortan
