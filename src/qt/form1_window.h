#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "window/form1.h"
#include "window/window_view.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ortan {

class GradientBackground;
class Panel;
class RaisedLabel;
class TAboutBox;

// Shows a box modally and tells how it was left.
using BoxShower = std::function<BoxAnswer(const Box&)>;

// The checker window in Qt: it lays out the controls, implements the view calls on them and
// forwards their events to the window's behaviour (TForm1). Each widget's objectName is the
// control's design name ("Edit1", "Button2", ...).
class Form1Window : public QWidget, public WindowView {
  Q_OBJECT

 public:
  // Builds the controls and runs FormCreate. `showBox` shows the window's boxes; by default the
  // Qt message boxes.
  explicit Form1Window(BoxShower showBox = {}, QWidget* parent = nullptr);
  ~Form1Window() override;

  TForm1& form() { return form_; }
  // The about box shown by the about button, made the first time it is asked for: most runs
  // never show it, and the window starts sooner without it.
  TAboutBox* aboutBox();

  std::string Text(Control control) const override;
  void SetText(Control control, std::string_view text) override;
  void SetEnabled(Control control, bool enabled) override;
  void SetReadOnly(Control control, bool readOnly) override;
  BoxAnswer ShowBox(const Box& box) override;
  void ShowAbout() override;
  void Terminate() override;

  Panel* topPanel;
  Panel* mainPanel;
  GradientBackground* topBackground;
  GradientBackground* mainBackground;
  Panel* buttonPanel;
  QPushButton* aboutButton;
  QPushButton* exitButton;

  RaisedLabel* inputHeading;
  RaisedLabel* groupHeading;
  RaisedLabel* numberHeading;
  RaisedLabel* topicHeading;
  RaisedLabel* nameHeading;
  QLineEdit* groupField;
  QLineEdit* numberField;
  QLineEdit* topicField;
  QLineEdit* nameField;
  QPushButton* checkInButton;

  RaisedLabel* answersHeading;  // shows the check count after a check-in
  std::array<RaisedLabel*, kAnswerCount> answerNumbers;
  std::array<QLineEdit*, kAnswerCount> answerFields;
  std::array<QLabel*, kAnswerCount> verdictLabels;
  QPushButton* checkButton;
  QPushButton* cancelButton;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateControls();
  void SetTabOrder();
  void ConnectHandlers();
  void LayOutPanels();
  QWidget* Widget(Control control) const;

  BoxShower showBox_;
  std::array<QWidget*, kControlCount> controls_{};  // by Control
  TAboutBox* aboutBox_ = nullptr;
  TForm1 form_;
};

}  // namespace ortan
