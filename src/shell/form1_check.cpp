// The answer filters and the answer check.
#include <QLabel>
#include <QLineEdit>

#include "checker/conversion.h"
#include "register/register_file.h"
#include "shell/form1.h"

namespace ortan {

// The six answer handlers share this filter. Empty text is left alone, so a handler run again by
// clear() stops there instead of clearing once more.
void TForm1::FilterAnswerField(QLineEdit* field) {
  const QString text = field->text();
  // A lone minus sign stays so that a negative answer can be typed.
  if (text == QStringLiteral("-")) return;
  if (!text.isEmpty() && !TextToReal(text.toStdString())) field->clear();
}

void TForm1::Edit5Change() {
  FilterAnswerField(Edit5);
}
void TForm1::Edit6Change() {
  FilterAnswerField(Edit6);
}
void TForm1::Edit7Change() {
  FilterAnswerField(Edit7);
}
void TForm1::Edit8Change() {
  FilterAnswerField(Edit8);
}
void TForm1::Edit9Change() {
  FilterAnswerField(Edit9);
}
void TForm1::Edit10Change() {
  FilterAnswerField(Edit10);
}

// A verdict's position is its answer's index: element 0 belongs to answer 1.
void TForm1::ShowVerdicts(const Verdicts& verdicts) {
  for (int i = 0; i < kAnswerCount; ++i) {
    switch (verdicts[static_cast<std::size_t>(i)]) {
      case Verdict::Correct:
        SetVerdictLabel(i, QStringLiteral("ВЕРНО"));
        break;
      case Verdict::Wrong:
        SetVerdictLabel(i, QStringLiteral("ОШИБКА"));
        break;
      // The label keeps the text it already had, so an earlier verdict stays visible.
      case Verdict::Unchanged:
        break;
    }
  }
}

void TForm1::Button3Click() {
  CheckInput input;
  const auto identification = IdentificationFields();
  for (std::size_t i = 0; i < identification.size(); ++i) {
    input.identification[i] = identification[i]->text().toStdString();
  }
  const auto answers = AnswerFields();
  for (std::size_t i = 0; i < answers.size(); ++i) {
    input.answers[i] = answers[i]->text().toStdString();
  }

  CheckResult result;
  try {
    // The verdicts reach the labels through the callback; `result` supplies just the outcome that
    // picks the follow-up below. A failure leaves the buttons in their present state.
    result = CheckAnswers(kRegisterFileName, keys_, input,
                          [this](const Verdicts& verdicts) { ShowVerdicts(verdicts); });
  } catch (const std::exception& failure) {
    ReportFailure(failure);
    return;
  }
  switch (result.outcome) {
    // Neither case changes a field, a label or the window's state here, so what was typed stays
    // available for correction.
    case CheckOutcome::EmptyIdentification:
    case CheckOutcome::UnconvertedAnswer:
      break;
    case CheckOutcome::MissingTopic:
      // The box is modal, so the state changes after it has been answered.
      dialogs_.MissingTopic();
      EnterIdentificationState();
      break;
    case CheckOutcome::Refused:
      dialogs_.Refused();
      break;
    // A finished check ends the answering state; the verdicts already shown are not cleared here.
    case CheckOutcome::Checked:
      EnterIdentificationState();
      break;
  }
}

}  // namespace ortan
