#pragma once

#include <QString>
#include <QWidget>

namespace ortan {

// A caption on a framed plate whose letters stand out with a highlight above and to the left.
// A caption set at run time widens the plate when it no longer fits.
class RaisedLabel : public QWidget {
  Q_OBJECT

 public:
  RaisedLabel(QWidget* parent, const QString& caption);

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

}  // namespace ortan
