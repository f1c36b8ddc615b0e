#include "qt/design.h"

namespace ortan {

QFont DesignFont(int pixelHeight, bool bold) {
  QFont font(kSansFamily);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  // Hinted vertically only, whatever the font configuration says: the window's look is fixed.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

QFont DesignFont(const FontDesign& font) {
  return DesignFont(font.height, font.bold);
}

}  // namespace ortan
