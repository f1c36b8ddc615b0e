#pragma once

#include <QWidget>

#include "window/design_types.h"

namespace ortan {

// A plain rectangle in the button-face colour framed by a one-pixel outer and inner bevel.
class Panel : public QWidget {
  Q_OBJECT

 public:
  explicit Panel(QWidget* parent, Bevel outer = Bevel::Raised, Bevel inner = Bevel::None);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Bevel outer_;
  Bevel inner_;
};

}  // namespace ortan
