// The answer filters and the answer check.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "window/answer_filter.h"
#include "window/captions.h"
#include "window/form1.h"

namespace ortan {

// Empties the whole field once its text fails the filter, rather than dropping the offending
// character.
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
      // The label keeps its text, such as the correct caption a check-in put there.
      case Verdict::Unchanged:
        break;
    }
  }
}

// The check is for what the identification fields say now, which may differ from the check-in.
void TForm1::Button3Click() {
  const std::array<std::string, 3> identification = {view_.Text(Control::GroupField),
                                                     view_.Text(Control::NumberField),
                                                     view_.Text(Control::TopicField)};
  std::optional<Identification> place;
  if (const auto stop = StopOf([&] { place = ReadCheckIdentification(identification); })) {
    ShowStop(*stop);
    return;
  }
  if (!place) return;  // an empty field: nothing happens
  CheckInput input{.place = *place};
  for (int i = 0; i < kAnswerCount; ++i) {
    input.answers[static_cast<std::size_t>(i)] = view_.Text(AnswerField(i));
  }

  const AnswerCheckOutcome outcome = register_->Check(input);
  // Shown also when the write-back failed after them.
  if (outcome.verdicts) ShowVerdicts(*outcome.verdicts);
  if (outcome.stop) {
    ShowStop(*outcome.stop);
  } else {
    EnterIdentificationState();
  }
}

}  // namespace ortan
