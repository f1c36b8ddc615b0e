/*
 * Wraps each pixel table in a QImage and copies it into a pixmap that no longer needs the table.
 */
#include "qt/program_icon.h"

#include <QImage>

#include "qt/program_icon_pixels.h"

namespace ortan {

namespace {

QPixmap PixmapOf(const IconPixels& pixels) {
  const QImage image(reinterpret_cast<const uchar*>(pixels.argb), pixels.size, pixels.size,
                     QImage::Format_ARGB32_Premultiplied);
  return QPixmap::fromImage(image);  // a copy: the image only borrows the pixels
}

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  for (const IconPixels& pixels : kProgramIconPixels) icon.addPixmap(PixmapOf(pixels));
  return icon;
}

QPixmap LargestProgramIcon() {
  // Relies on the table running from the smallest size to the largest.
  return PixmapOf(kProgramIconPixels.back());
}

}  // namespace ortan
