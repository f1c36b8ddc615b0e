#pragma once

#include <memory>
#include <string_view>

#include "checker/answer_check.h"
#include "checker/identification.h"
#include "window/checker_session.h"
#include "window/register_access.h"
#include "window/window_view.h"

namespace ortan {

// The checker window's behaviour: start-up, the two states of its buttons, the check-in, the
// answer check and the filters of its edit fields. It works only through `view`; the session does
// the check-in and the check, and the window draws their outcomes. Each handler runs to
// completion.
class TForm1 {
 public:
  // On the register reached through `access`.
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
  void ShowCheckIn(const Progress& progress, const std::optional<Deadline>& deadline);
  void ShowStop(const SessionStop& stop);

  WindowView& view_;
  std::unique_ptr<RegisterAccess> register_;
  bool terminationRequested_ = false;
};

}  // namespace ortan
