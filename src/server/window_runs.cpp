/*
 * Runs the checker window's own handlers for one request and reads the result back from its
 * controls and boxes. Each run opens a fresh window on a RequestView, types the identification in
 * and presses the check-in button; a check then goes on in the same window with the answers and
 * the check button. The handlers return nothing, so success or failure is judged from the last
 * box, the enabled fields and, for the journal, a flag set by the register wrapper.
 */
#include "server/window_runs.h"

#include <cstddef>
#include <iostream>
#include <memory>
#include <string_view>

#include "numeric/fp_guard.h"
#include "platform/utf8_path.h"
#include "register/journal_file.h"
#include "register/record_lock.h"
#include "server/request_view.h"
#include "window/captions.h"
#include "window/form1.h"
#include "window/register_beside_program.h"

namespace ortan {

namespace {

// The order matters: entry i has to be the filter of AnswerField(i), since CheckThroughWindow uses
// one index for both.
constexpr std::array<void (TForm1::*)(), kAnswerCount> kAnswerFilters = {
    &TForm1::Edit5Change, &TForm1::Edit6Change, &TForm1::Edit7Change,
    &TForm1::Edit8Change, &TForm1::Edit9Change, &TForm1::Edit10Change};

// The buttons are not compared.
bool SameBox(const Box& a, const Box& b) {
  return a.title == b.title && a.text == b.text;
}

// Boxes are recognised by their wording, so a message has to stay equal to its constant here. Text
// that matches none of them becomes Error, which the service answers as a general failure.
WindowStop StopOf(const Box& box) {
  if (SameBox(box, MissingRegisterBox())) return {WindowFailure::MissingRegister, box};
  if (box.text == kRecordBusyMessage) return {WindowFailure::RecordBusy, box};
  for (const char* fault : {kInvalidOperationMessage, kDivisionByZeroMessage, kOverflowMessage}) {
    if (box.text == fault) return {WindowFailure::SolverFault, box};
  }
  return {WindowFailure::Error, box};
}

// The register in the service's folder as the window reaches it. A check stopped by its journal
// is marked for the service's answer, and the journal is named in the service's log (the
// student's box does not name it).
class ServiceFolderRegister : public RegisterBesideProgram {
 public:
  // The flag belongs to the OpenWindow that creates this register and has to outlive it.
  ServiceFolderRegister(std::chrono::milliseconds lockTimeout, bool& journalUnavailable)
      : RegisterBesideProgram(lockTimeout), journalUnavailable_(journalUnavailable) {}

  CheckResult Check(const CheckInput& input,
                    const std::function<void(const Verdicts&)>& showVerdicts) override {
    try {
      return RegisterBesideProgram::Check(input, showVerdicts);
    } catch (const JournalUnavailable& failure) {
      journalUnavailable_ = true;
      // One write, so that the lines of several workers do not interleave.
      std::cerr << "ortan-server: the check journal " + PathToUtf8(failure.journal()) +
                       " cannot take a line (" + failure.what() + "): the check was not made\n";
      // Rethrown so that the window still meets the failure and can show its box;
      // CheckThroughWindow looks at the flag only when a new box has appeared.
      throw;
    }
  }

 private:
  bool& journalUnavailable_;
};

// A window started on the service's folder, with the student's identification typed in.
struct OpenWindow {
  // The order of the members matters: `form` is built with references to `view` and
  // `journalUnavailable`, so both have to be initialised before it and destroyed after it.
  RequestView view;
  bool journalUnavailable = false;
  TForm1 form;
  std::optional<WindowStop> stop;

  OpenWindow(const Identification& id, std::chrono::milliseconds lockTimeout)
      : form(view, std::make_unique<ServiceFolderRegister>(lockTimeout, journalUnavailable)) {
    form.FormCreate();
    // A box at start-up means the window cannot be used: the fields stay unfilled, and callers
    // have to look at `stop` before CheckIn.
    if (!view.Boxes().empty()) {
      stop = StopOf(view.Boxes().back());
      return;
    }
    view.SetText(Control::GroupField, std::to_string(id.group));
    view.SetText(Control::NumberField, std::to_string(id.number));
    view.SetText(Control::TopicField, std::to_string(id.topic));
  }

  // The check-in; false when it stopped with a box instead of asking to confirm.
  bool CheckIn() {
    form.Button2Click();
    // Relies on Button2Click having shown a box, either the question or a failure. The question
    // stays last in the list, where CheckInThroughWindow picks it up.
    const Box& last = view.Boxes().back();
    if (last.buttons == BoxButtons::YesNo) return true;
    stop = StopOf(last);
    return false;
  }
};

// The heading has to be the caption's prefix followed by digits alone. For "12" after the prefix,
// count goes 0, 1, then 1 * 10 + 2 = 12.
int CountIn(std::string_view heading) {
  heading.remove_prefix(std::string_view(kCountCaptionPrefix).size());
  int count = 0;
  for (const char digit : heading) count = count * 10 + (digit - '0');
  return count;
}

}  // namespace

CheckInShown CheckInThroughWindow(const Identification& id, std::chrono::milliseconds lockTimeout) {
  OpenWindow window(id, lockTimeout);
  CheckInShown shown;
  // The order of the test keeps CheckIn from running in a window that stopped at start-up. Either
  // way `stop` is set.
  if (window.stop || !window.CheckIn()) {
    shown.stop = window.stop;
    return shown;
  }
  const RequestView& view = window.view;
  shown.name = view.Text(Control::NameField);
  shown.heading = view.Text(Control::AnswersHeading);
  shown.count = CountIn(shown.heading);
  for (int i = 0; i < kAnswerCount; ++i) {
    // The check-in disables the fields of answers already correct, so a disabled field reads as
    // found.
    shown.found[static_cast<std::size_t>(i)] = !view.Enabled(AnswerField(i));
  }
  shown.confirm = view.Boxes().back();
  return shown;
}

CheckShown CheckThroughWindow(const Identification& id,
                              const std::array<std::string, kAnswerCount>& answers,
                              std::chrono::milliseconds lockTimeout) {
  OpenWindow window(id, lockTimeout);
  CheckShown shown;
  if (window.stop || !window.CheckIn()) {
    shown.stop = window.stop;
    return shown;
  }
  RequestView& view = window.view;
  for (int i = 0; i < kAnswerCount; ++i) {
    const std::string& answer = answers[static_cast<std::size_t>(i)];
    // A locked field is skipped before its answer is filtered, so an unusable answer sent for it
    // does not reject the request.
    if (!view.Enabled(AnswerField(i))) continue;
    view.SetText(AnswerField(i), answer);
    (window.form.*kAnswerFilters[static_cast<std::size_t>(i)])();
    // A filter that changed the text has refused it. The return comes before Button3Click, so one
    // rejected answer means that none are checked.
    if (view.Text(AnswerField(i)) != answer) {
      shown.outcome = CheckShownOutcome::RejectedAnswer;
      shown.rejectedAnswer = i;
      return shown;
    }
  }

  // The check-in's question is already in the list, so only growth past this count shows that the
  // check itself raised a box.
  const std::size_t boxesBefore = view.Boxes().size();
  window.form.Button3Click();
  for (int i = 0; i < kAnswerCount; ++i) {
    shown.verdicts[static_cast<std::size_t>(i)] = view.Text(VerdictLabel(i));
  }
  if (view.Boxes().size() > boxesBefore) {
    const Box& box = view.Boxes().back();
    // The two expected boxes are tried first, then the flag, because the box alone does not tell a
    // journal failure from others. The stopped paths leave `outcome` at its default, Stopped.
    if (SameBox(box, RefusedBox())) {
      shown.outcome = CheckShownOutcome::Refused;
    } else if (SameBox(box, MissingTopicBox())) {
      shown.outcome = CheckShownOutcome::MissingTopic;
    } else if (window.journalUnavailable) {
      shown.stop = WindowStop{WindowFailure::JournalUnavailable, box};
      return shown;
    } else {
      shown.stop = StopOf(box);
      return shown;
    }
    shown.box = box;
    return shown;
  }
  // A check made returns the window to the identification state; a lone "-" leaves it ready.
  shown.outcome = view.Enabled(Control::CheckButton) ? CheckShownOutcome::UnconvertedAnswer
                                                     : CheckShownOutcome::Checked;
  return shown;
}

}  // namespace ortan
