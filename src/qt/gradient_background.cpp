/*
 * Paints the widget's whole area with a vertical gradient; its end point is the current height, so
 * both end colours always show.
 */
#include "qt/gradient_background.h"

#include <QLinearGradient>
#include <QPainter>

#include "qt/design.h"

namespace ortan {

GradientBackground::GradientBackground(QWidget* parent) : QWidget(parent) {}

void GradientBackground::paintEvent(QPaintEvent*) {
  QLinearGradient shade(0, 0, 0, height());
  shade.setColorAt(0, ToQColor(kGradientTop));
  shade.setColorAt(1, ToQColor(kGradientBottom));
  QPainter(this).fillRect(rect(), shade);
}

}  // namespace ortan
