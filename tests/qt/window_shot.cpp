// Test-only program behind scripts/screenshot: opens the checker window on the register in the
// working directory, checks topic 1 of one place twice (the second time after a new check-in)
// and saves a picture of the window.
//
//   ortan_window_shot OUTPUT.png GROUP NUMBER [NAME]
//
// With NAME it first writes a fresh register there holding only that name at that place.
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "qt/checker_start_up.h"
#include "qt/form1_window.h"
#include "register/register_file.h"
#include "support/test_register.h"
#include "topics/dispatch.h"
#include "window/register_beside_program.h"

namespace {

using ortan::Form1Window;

// Answers as a student might type them: close to the reference or plainly off.
QString Near(ortan::Extended reference) {
  return QString::number(static_cast<double>(reference) * 1.004, 'f', 1);
}
QString Off(ortan::Extended reference) {
  return QString::number(static_cast<double>(reference) * 1.3 + 7, 'f', 1);
}

QLineEdit* Field(const Form1Window& window, ortan::Control control) {
  return static_cast<QLineEdit*>(window.Widget(control));
}
QPushButton* Button(const Form1Window& window, ortan::Control control) {
  return static_cast<QPushButton*>(window.Widget(control));
}

void Type(QLineEdit* field, const QString& text) {
  for (qsizetype length = 1; length <= text.size(); ++length) field->setText(text.left(length));
}

}  // namespace

int main(int argc, char* argv[]) {
  ortan::CheckerApplication application(argc, argv);
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: %s OUTPUT.png GROUP NUMBER [NAME]\n", argv[0]);
    return 2;
  }
  const QString group = QString::fromLocal8Bit(argv[2]);
  const QString number = QString::fromLocal8Bit(argv[3]);
  if (argc == 5) {
    const ortan::KeyTable keys = ortan::BuildKeyTable();
    ortan::testing::CreateRegister(ortan::kRegisterFileName, keys);
    ortan::testing::PutStudent(ortan::kRegisterFileName, keys, group.toInt(), number.toInt(),
                               argv[4], 1, {});
  }

  // Every box is answered as Enter would; any but the confirmation is a failure of the run.
  std::vector<std::string> unexpectedBoxes;
  Form1Window window(
      [&](const ortan::Box& box) {
        if (box.text != ortan::ConfirmInputBox().text) unexpectedBoxes.push_back(box.text);
        return box.defaultButton;
      },
      std::make_unique<ortan::RegisterBesideProgram>(ortan::RegisterPlaceIn(
          std::filesystem::current_path(), ortan::KeyGenerator::kDefaultStartState)));
  if (window.form().TerminationRequested()) {
    std::fprintf(stderr, "no register in the working directory\n");
    return 1;
  }
  window.show();
  Type(Field(window, ortan::Control::GroupField), group);
  Type(Field(window, ortan::Control::NumberField), number);
  Type(Field(window, ortan::Control::TopicField), QStringLiteral("1"));
  const ortan::TAnswers reference =
      ortan::SolveGuarded(ortan::FindSolver(1), group.toInt(), number.toInt());

  // First check: answers 1, 2 and 4 right, 3 wrong, 5 and 6 not yet found.
  Button(window, ortan::Control::CheckInButton)->click();
  Type(Field(window, ortan::AnswerField(0)), Near(reference[0]));
  Type(Field(window, ortan::AnswerField(1)), Near(reference[1]));
  Type(Field(window, ortan::AnswerField(2)), Off(reference[2]));
  Type(Field(window, ortan::AnswerField(3)), Near(reference[3]));
  Button(window, ortan::Control::CheckButton)->click();

  // Second check-in and check: the answers found right stay locked.
  Button(window, ortan::Control::CheckInButton)->click();
  Type(Field(window, ortan::AnswerField(2)), Near(reference[2]));
  Type(Field(window, ortan::AnswerField(4)), Near(reference[4]));
  Type(Field(window, ortan::AnswerField(5)), Off(reference[5]));
  Button(window, ortan::Control::CheckButton)->click();

  for (const std::string& box : unexpectedBoxes) {
    std::fprintf(stderr, "unexpected box: %s\n", box.c_str());
  }
  if (!unexpectedBoxes.empty()) return 1;
  Button(window, ortan::Control::CheckInButton)->setFocus();
  QApplication::processEvents();
  if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
