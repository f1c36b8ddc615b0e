/*
 * Paints a panel as a filled face with up to two one-pixel frames, one inside the other. Qt fills
 * the background from the palette first, so paintEvent draws only the bevels.
 */
#include "qt/panel.h"

#include <QPainter>

#include "qt/design.h"

namespace ortan {

namespace {

void DrawBevel(QPainter& painter, QRect rect, Bevel bevel) {
  if (bevel == Bevel::None) return;
  const bool raised = bevel == Bevel::Raised;
  const QColor topLeft = ToQColor(raised ? kBevelLight : kBevelShadow);
  const QColor bottomRight = ToQColor(raised ? kBevelShadow : kBevelLight);
  painter.setPen(topLeft);
  painter.drawLine(rect.topLeft(), rect.topRight());
  painter.drawLine(rect.topLeft(), rect.bottomLeft());
  // Drawn last, so the corners shared with the other two edges take this colour.
  painter.setPen(bottomRight);
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  painter.drawLine(rect.topRight(), rect.bottomRight());
}

}  // namespace

Panel::Panel(QWidget* parent, Bevel outer, Bevel inner)
    : QWidget(parent), outer_(outer), inner_(inner) {
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(kButtonFace));
  setPalette(colours);
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect frame = rect();
  DrawBevel(painter, frame, outer_);
  // A 100 by 40 panel has its inner bevel at 98 by 38; without an outer one it takes the edge
  // itself.
  if (outer_ != Bevel::None) frame.adjust(1, 1, -1, -1);
  DrawBevel(painter, frame, inner_);
}

}  // namespace ortan
