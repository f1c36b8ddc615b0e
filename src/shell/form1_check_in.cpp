// Start-up, the identification filters and the check-in.
#include <QLabel>
#include <QLineEdit>
#include <filesystem>

#include "checker/check_in.h"
#include "checker/identification.h"
#include "register/register_file.h"
#include "shell/form1.h"
#include "shell/raised_label.h"

namespace ortan {

namespace {

std::array<std::string, 3> Texts(const std::array<QLineEdit*, 3>& fields) {
  return {fields[0]->text().toStdString(), fields[1]->text().toStdString(),
          fields[2]->text().toStdString()};
}

// The overload taking an error code reports trouble by returning false instead of throwing. A
// missing file, a folder of that name and a path that cannot be examined therefore all count as no
// register.
bool RegisterExists() {
  std::error_code error;
  return std::filesystem::is_regular_file(kRegisterFileName, error);
}

}  // namespace

// A start-up problem sets a flag rather than leaving early, so the window is still brought into a
// complete state. `main` reads the flag after construction and returns before the message loop.
void TForm1::FormCreate() {
  try {
    keys_ = BuildKeyTable();
  } catch (const std::exception& failure) {
    // Without its key table the window could only misread or corrupt the register.
    ReportFailure(failure);
    terminationRequested_ = true;
  }
  // The flag is tested first, so a key table failure is not followed by a second box. Ok ends the
  // program, while closing the box lets it go on without a register.
  if (!terminationRequested_ && !RegisterExists() &&
      dialogs_.MissingRegister() == MissingRegisterAnswer::Ok) {
    terminationRequested_ = true;
  }
  EnterIdentificationState();
  for (int i = 0; i < kAnswerCount; ++i) SetVerdictLabel(i, QString());
}

void TForm1::FilterIdentificationField(QLineEdit* field, int index) {
  if (!IdentificationFilterKeeps(static_cast<IdField>(index), field->text().toStdString())) {
    field->clear();
  }
}

void TForm1::Edit1Change() {
  FilterIdentificationField(Edit1, 0);
}
void TForm1::Edit2Change() {
  FilterIdentificationField(Edit2, 1);
}
void TForm1::Edit3Change() {
  FilterIdentificationField(Edit3, 2);
}

void TForm1::ClearAnswersAndVerdicts() {
  for (QLineEdit* field : AnswerFields()) field->clear();
  for (int i = 0; i < kAnswerCount; ++i) SetVerdictLabel(i, QString());
}

void TForm1::Button2Click() {
  // Clearing comes first so that no exit below leaves the previous answers or verdicts on screen.
  ClearAnswersAndVerdicts();
  const IdentificationReading reading = ReadIdentification(Texts(IdentificationFields()));
  // The field to clear and the values are tested separately, because a reading can name a field
  // without that alone deciding whether to go on.
  if (reading.fieldToClear) {
    IdentificationFields()[static_cast<std::size_t>(*reading.fieldToClear)]->clear();
  }
  if (!reading.values) return;

  CheckInRecord record;
  try {
    record = ReadCheckIn(kRegisterFileName, keys_, *reading.values);
  } catch (const std::exception& failure) {
    ReportFailure(failure);
    return;
  }
  // The name is set before the question so that it can be checked against the input; answering No
  // leaves it there.
  Edit4->setText(QString::fromStdString(record.name));
  // Closing the box by its close box goes on as Yes.
  if (dialogs_.ConfirmInput() == Confirmation::No) return;

  EnterAnsweringState();
  abcRotLabel6->setCaption(QStringLiteral("ОТВЕТЫ: попыток ") +
                           QString::number(record.progress.count));
  const auto fields = AnswerFields();
  for (int i = 0; i < kAnswerCount; ++i) {
    // Bit i stands for answer i + 1. With mask 5 (binary 101), answers 1 and 3 are marked and
    // locked, and the other four are open with blank verdicts. This runs after
    // EnterAnsweringState, so the setting per answer has the last word.
    const bool correct = (record.progress.mask & (1u << i)) != 0;
    fields[static_cast<std::size_t>(i)]->setEnabled(!correct);
    SetVerdictLabel(i, correct ? QStringLiteral("ВЕРНО") : QString());
  }
}

}  // namespace ortan
