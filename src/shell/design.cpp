/*
 * Makes the design's sans font, sized in pixels rather than points.
 */
#include "shell/design.h"

namespace ortan {

QFont DesignFont(int pixelHeight, bool bold) {
  QFont font(kSansFamily);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

}  // namespace ortan
