// The answer filters and the answer check.
#include <cstddef>

#include "register/journal_file.h"
#include "window/answer_filter.h"
#include "window/captions.h"
#include "window/form1.h"

namespace ortan {

void TForm1::FilterAnswerField(int i) {
  if (!AnswerFilterKeeps(view_.Text(AnswerField(i)))) view_.SetText(AnswerField(i), "");
}

void TForm1::Edit5Change() {
  FilterAnswerField(0);
}
void TForm1::Edit6Change() {
  FilterAnswerField(1);
}
void TForm1::Edit7Change() {
  FilterAnswerField(2);
}
void TForm1::Edit8Change() {
  FilterAnswerField(3);
}
void TForm1::Edit9Change() {
  FilterAnswerField(4);
}
void TForm1::Edit10Change() {
  FilterAnswerField(5);
}

void TForm1::ShowVerdicts(const Verdicts& verdicts) {
  for (int i = 0; i < kAnswerCount; ++i) {
    switch (verdicts[static_cast<std::size_t>(i)]) {
      case Verdict::Correct:
        SetVerdictLabel(i, kCorrectCaption);
        break;
      case Verdict::Wrong:
        SetVerdictLabel(i, kWrongCaption);
        break;
      case Verdict::Unchanged:
        break;
    }
  }
}

void TForm1::Button3Click() {
  CheckInput input;
  input.identification = {view_.Text(Control::GroupField), view_.Text(Control::NumberField),
                          view_.Text(Control::TopicField)};
  for (int i = 0; i < kAnswerCount; ++i) {
    input.answers[static_cast<std::size_t>(i)] = view_.Text(AnswerField(i));
  }

  CheckResult result;
  try {
    result = register_->Check(input, [this](const Verdicts& verdicts) { ShowVerdicts(verdicts); });
  } catch (const RegisterUnreached& failure) {
    ReportUnreached(failure);
    return;
  } catch (const JournalUnavailable&) {
    view_.ShowBox(JournalUnavailableBox());
    return;
  } catch (const std::exception& failure) {
    ReportFailure(failure);
    return;
  }
  switch (result.outcome) {
    case CheckOutcome::EmptyIdentification:
    case CheckOutcome::UnconvertedAnswer:
      break;
    case CheckOutcome::MissingTopic:
      view_.ShowBox(MissingTopicBox());
      EnterIdentificationState();
      break;
    case CheckOutcome::Refused:
      view_.ShowBox(RefusedBox());
      break;
    case CheckOutcome::Checked:
      EnterIdentificationState();
      break;
  }
}

}  // namespace ortan
