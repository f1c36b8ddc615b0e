#pragma once

#include <QWidget>

namespace ortan {

// A decorative area shaded from silver at the top to white at the bottom.
class GradientBackground : public QWidget {
  Q_OBJECT

 public:
  explicit GradientBackground(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ortan
