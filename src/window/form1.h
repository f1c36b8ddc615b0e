#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <string_view>

#include "checker/answer_check.h"
#include "checker/identification.h"
#include "register/record_lock.h"
#include "window/register_access.h"
#include "window/window_view.h"

namespace ortan {

// The checker window's behaviour: start-up, the two states of its buttons, the check-in, the
// answer check and the filters of its edit fields. It works only through `view`; the checker
// routines do the work and the window shows their results. Each handler runs to completion.
class TForm1 {
 public:
  // On the register file in the working folder. `lockTimeout`: how long the check-in and the
  // check wait for a record another PC holds.
  explicit TForm1(WindowView& view, std::chrono::milliseconds lockTimeout = kLockTimeout);
  // On the register reached through `access` (null: the register file in the working folder).
  TForm1(WindowView& view, std::unique_ptr<RegisterAccess> access);

  // True once the window asked the program to end.
  bool TerminationRequested() const { return terminationRequested_; }

  void Button1Click();  // exit
  void FormCreate();    // start-up, run once the view's controls exist
  void Button2Click();  // check-in
  void Edit1Change();   // group number filter
  void Edit2Change();   // list number filter
  void Edit3Change();   // topic number filter
  void Button3Click();  // answer check
  void Edit5Change();   // answer filters, answer fields 1..6
  void Edit6Change();
  void Edit7Change();
  void Edit8Change();
  void Edit9Change();
  void Edit10Change();
  void Button4Click();  // cancel
  void Button5Click();  // about box

 private:
  void EnterIdentificationState();
  void EnterAnsweringState();
  void FilterIdentificationField(IdField field);
  void FilterAnswerField(int i);
  void SetVerdictLabel(int i, std::string_view text);
  void ShowVerdicts(const Verdicts& verdicts);
  void ClearAnswersAndVerdicts();
  void ShowCheckIn(const Progress& progress);
  void ReportFailure(const std::exception& failure);
  void ReportUnreached(const RegisterUnreached& failure);

  WindowView& view_;
  std::unique_ptr<RegisterAccess> register_;
  bool terminationRequested_ = false;
};

}  // namespace ortan
