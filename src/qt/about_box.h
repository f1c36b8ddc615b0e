#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace ortan {

class Panel;

// The about box: shown modelessly by the main window, hidden again by OK or its close box, and
// kept for the program's lifetime.
class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent);

  Panel* Panel1;
  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* DateLabel;
  QLabel* Comments;
  QPushButton* OKButton;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;

  void OKButtonClick();
};

}  // namespace ortan
