/*
 * Draws the program's picture in code, so no image file has to be loaded. One routine paints it in
 * fixed coordinates at a requested pixel size, and both the multi-size icon and the single pixmap
 * come from it, so a change to the drawing shows in both.
 */
#include "shell/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ortan {

namespace {

// Drawn on a 32-unit square and scaled to the pixmap's size.
QPixmap DrawIcon(int size) {
  QPixmap pixmap(size, size);
  // A new pixmap's contents are undefined, so it must be filled before painting.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // Pen widths scale too: the tick's width of 4 becomes 2 pixels at size 16 and 8 at size 64.
  painter.scale(size / 32.0, size / 32.0);

  QPainterPath sheet;
  sheet.moveTo(5, 2);
  sheet.lineTo(21, 2);
  sheet.lineTo(27, 8);
  sheet.lineTo(27, 30);
  sheet.lineTo(5, 30);
  sheet.closeSubpath();
  painter.setPen(QPen(QColor(0x30, 0x30, 0x60), 1.2));
  painter.setBrush(Qt::white);
  painter.drawPath(sheet);

  painter.setPen(QPen(QColor(0x70, 0x80, 0xB0), 1.5));
  for (int y = 9; y <= 25; y += 4) painter.drawLine(QPointF(9, y), QPointF(18, y));

  QPainterPath tick;
  tick.moveTo(14, 20);
  tick.lineTo(19, 26);
  tick.lineTo(30, 11);
  painter.setPen(QPen(QColor(0x10, 0x90, 0x30), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The white brush is still set from the sheet; with it, the open tick would be filled as a
  // triangle.
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(tick);
  return pixmap;
}

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48, 64}) icon.addPixmap(DrawIcon(size));
  return icon;
}

QPixmap ProgramIconPixmap(int size) {
  return DrawIcon(size);
}

}  // namespace ortan
