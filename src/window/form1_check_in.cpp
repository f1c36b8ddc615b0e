// The identification filters and the check-in.
#include <array>
#include <cstddef>
#include <string>

#include "window/captions.h"
#include "window/count_caption.h"
#include "window/form1.h"

namespace ortan {

namespace {

// FieldOf indexes this by the value of an IdField, and Button2Click hands the texts to
// ReadIdentification in the same order, so the order here must match both.
constexpr std::array<Control, 3> kIdentificationFields = {Control::GroupField, Control::NumberField,
                                                          Control::TopicField};

Control FieldOf(IdField field) {
  return kIdentificationFields[static_cast<std::size_t>(field)];
}

}  // namespace

void TForm1::FilterIdentificationField(IdField field) {
  // Clearing the field may run this same handler again from inside SetText, so the filter has to
  // keep an empty text for that to settle.
  if (!IdentificationFilterKeeps(field, view_.Text(FieldOf(field)))) {
    view_.SetText(FieldOf(field), "");
  }
}

void TForm1::Edit1Change() {
  FilterIdentificationField(IdField::Group);
}
void TForm1::Edit2Change() {
  FilterIdentificationField(IdField::Number);
}
void TForm1::Edit3Change() {
  FilterIdentificationField(IdField::Topic);
}

void TForm1::ClearAnswersAndVerdicts() {
  for (int i = 0; i < kAnswerCount; ++i) view_.SetText(AnswerField(i), "");
  for (int i = 0; i < kAnswerCount; ++i) SetVerdictLabel(i, "");
}

void TForm1::Button2Click() {
  // Done before anything is read, so old answers and verdicts are gone even when the check-in
  // stops or is declined.
  ClearAnswersAndVerdicts();
  std::array<std::string, 3> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = view_.Text(kIdentificationFields[i]);
  const IdentificationReading reading = ReadIdentification(texts);
  // A reading may ask for a field to be cleared whether or not it has values, so this comes before
  // the return.
  if (reading.fieldToClear) view_.SetText(FieldOf(*reading.fieldToClear), "");
  if (!reading.values) return;

  const CheckInOutcome outcome = register_->CheckIn(*reading.values);
  if (outcome.stop) {
    ShowStop(*outcome.stop);
    return;
  }
  // Set before the box is shown, so that the name is on screen while the student confirms; after a
  // No it stays, and the buttons keep their state.
  view_.SetText(Control::NameField, outcome.record.name);
  // Closing the box by its close box goes on as Yes.
  if (view_.ShowBox(ConfirmInputBox()) == BoxAnswer::No) return;

  EnterAnsweringState();
  ShowCheckIn(outcome.record.progress, outcome.deadline);
}

// The count, and the answers found correct so far locked with their verdict.
void TForm1::ShowCheckIn(const Progress& progress, const std::optional<Deadline>& deadline) {
  view_.SetText(Control::AnswersHeading, CountCaption(progress.count, deadline));
  for (int i = 0; i < kAnswerCount; ++i) {
    // Bit i stands for the answer field of index i: a mask of 5 (binary 101) locks the first and
    // third fields and leaves the other four open.
    const bool correct = (progress.mask & (1u << i)) != 0;
    // Set in both directions, since a field locked by an earlier check-in must open again for
    // another topic.
    view_.SetEnabled(AnswerField(i), !correct);
    SetVerdictLabel(i, correct ? kCorrectCaption : "");
  }
}

}  // namespace ortan
