/*
 * Draws the caption twice on a framed plate: first in the highlight colour, one pixel up and left,
 * then in the text colour over it, which leaves a bright edge. setCaption makes room for the text
 * and asks for the repaint.
 */
#include "qt/raised_label.h"

#include <QFontMetrics>
#include <QPainter>

#include "qt/design.h"

namespace ortan {

namespace {
constexpr int kPadding = 4;  // between the letters and the plate's left and right edges
}  // namespace

RaisedLabel::RaisedLabel(QWidget* parent, const QString& caption)
    : QWidget(parent), caption_(caption) {}

void RaisedLabel::setCaption(const QString& caption) {
  caption_ = caption;
  const int needed = QFontMetrics(font()).horizontalAdvance(caption_) + 2 * kPadding;
  // The plate only grows: a 92-pixel caption needs 92 + 8 = 100, and a shorter one later keeps
  // that width.
  if (needed > width()) resize(needed, height());
  // Needed even when the size stays, since the text has changed.
  update();
}

void RaisedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(kActiveBorder));
  const QRect frame = rect().adjusted(0, 0, -1, -1);
  painter.setPen(ToQColor(kBevelLight));
  painter.drawLine(frame.topLeft(), frame.topRight());
  painter.drawLine(frame.topLeft(), frame.bottomLeft());
  painter.setPen(ToQColor(kBevelShadow));
  painter.drawLine(frame.bottomLeft(), frame.bottomRight());
  painter.drawLine(frame.topRight(), frame.bottomRight());

  painter.setFont(font());
  const int flags = Qt::AlignCenter | Qt::TextSingleLine;
  painter.setPen(ToQColor(kCaptionText));
  painter.drawText(rect().translated(-1, -1), flags, caption_);
  painter.setPen(ToQColor(kWindowText));
  painter.drawText(rect(), flags, caption_);
}

}  // namespace ortan
