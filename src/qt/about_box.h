#pragma once

#include <QDialog>
#include <string_view>
#include <vector>

class QLabel;
class QPushButton;

namespace ortan {

class Panel;

// The about box of the design in window/about_box_design.h: shown modelessly by the main window,
// hidden again by OK or its close box, and kept for the program's lifetime.
class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent);

  Panel* Panel1;
  QLabel* ProgramIcon;
  QPushButton* OKButton;

  // The label of that design name (window/about_box_design.h), or null.
  QLabel* Label(std::string_view name) const;

  void OKButtonClick();

 private:
  std::vector<QLabel*> labels_;  // in the design's order
};

}  // namespace ortan
