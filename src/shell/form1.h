#pragma once

#include <QWidget>
#include <array>
#include <exception>

#include "checker/answer_check.h"
#include "register/key_table.h"
#include "shell/dialogs.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ortan {

class GradientBackground;
class Panel;
class RaisedLabel;
class TAboutBox;

// The checker window: identification, check-in and the answer check. The work is done by the
// checker routines; the window shows their results and keeps the two states of its buttons.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Builds the controls and runs FormCreate, whose boxes `dialogs` shows.
  explicit TForm1(Dialogs& dialogs, QWidget* parent = nullptr);
  ~TForm1() override;

  // True once the window asked the program to end before its message loop runs.
  bool TerminationRequested() const { return terminationRequested_; }
  // The about box shown by Button5Click.
  void SetAboutBox(TAboutBox* aboutBox) { aboutBox_ = aboutBox; }

  Panel* Panel1;
  Panel* Panel2;
  GradientBackground* abcBackground1;
  GradientBackground* abcBackground2;
  Panel* Panel3;
  QPushButton* Button1;
  QLineEdit* Edit1;
  RaisedLabel* abcRotLabel1;
  QLineEdit* Edit2;
  RaisedLabel* abcRotLabel2;
  QLineEdit* Edit3;
  RaisedLabel* abcRotLabel3;
  QLineEdit* Edit4;
  RaisedLabel* abcRotLabel4;
  QPushButton* Button2;
  RaisedLabel* abcRotLabel5;
  RaisedLabel* abcRotLabel6;
  RaisedLabel* abcRotLabel7;
  RaisedLabel* abcRotLabel8;
  RaisedLabel* abcRotLabel9;
  RaisedLabel* abcRotLabel10;
  RaisedLabel* abcRotLabel11;
  RaisedLabel* abcRotLabel12;
  QLineEdit* Edit5;
  QPushButton* Button3;
  QLineEdit* Edit6;
  QLineEdit* Edit7;
  QLineEdit* Edit8;
  QLineEdit* Edit9;
  QLineEdit* Edit10;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QPushButton* Button4;
  QPushButton* Button5;

  void Button1Click();
  void FormCreate();
  void Button2Click();
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void Button3Click();
  void Edit5Change();
  void Edit6Change();
  void Edit7Change();
  void Edit8Change();
  void Edit9Change();
  void Edit10Change();
  void Button4Click();
  void Button5Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateControls();
  void SetTabOrder();
  void ConnectHandlers();
  void LayOutPanels();

  void EnterIdentificationState();
  void EnterAnsweringState();
  void FilterIdentificationField(QLineEdit* field, int index);
  void FilterAnswerField(QLineEdit* field);
  void SetVerdictLabel(int i, const QString& text);
  void ShowVerdicts(const Verdicts& verdicts);
  void ClearAnswersAndVerdicts();
  void ReportFailure(const std::exception& failure);

  std::array<QLineEdit*, 3> IdentificationFields() const { return {Edit1, Edit2, Edit3}; }
  std::array<QLineEdit*, kAnswerCount> AnswerFields() const;
  std::array<QLabel*, kAnswerCount> VerdictLabels() const;

  Dialogs& dialogs_;
  KeyTable keys_;
  TAboutBox* aboutBox_ = nullptr;
  bool terminationRequested_ = false;
};

}  // namespace ortan
