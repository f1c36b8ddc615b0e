#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "register/register_file.h"
#include "shell/fake_dialogs.h"
#include "shell/form1.h"
#include "shell/raised_label.h"
#include "support/scratch_dir.h"
#include "support/test_register.h"

// Readable failure messages for the Qt values the tests compare.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QRect& r, std::ostream* out) {
  *out << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ')';
}

namespace ortan::testing {

// One application object for the whole test program; it is never destroyed, as Qt expects.
inline void EnsureApplication() {
  if (QApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "shell_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

// Sends one key press and release per character, as a student typing would.
inline void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(widget, &release);
  }
}

// A fresh working directory holding an empty register, and the window opened on it.
class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureApplication(); }

  void SetUp() override {
    previousDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    CreateRegister(kRegisterFileName, keys_);
  }

  void TearDown() override {
    form_.reset();
    std::filesystem::current_path(previousDir_);
  }

  TForm1& OpenWindow() {
    form_ = std::make_unique<TForm1>(dialogs_);
    return *form_;
  }

  // Fills the identification fields and presses the check-in button.
  void CheckIn(int group, int number, int topic) {
    form_->Edit1->setText(QString::number(group));
    form_->Edit2->setText(QString::number(number));
    form_->Edit3->setText(QString::number(topic));
    form_->Button2->click();
  }

  // Identification state: only the check-in button is enabled.
  bool InIdentificationState() const {
    return form_->Button2->isEnabled() && !form_->Button3->isEnabled() &&
           !form_->Button4->isEnabled();
  }
  bool InAnsweringState() const {
    return !form_->Button2->isEnabled() && form_->Button3->isEnabled() &&
           form_->Button4->isEnabled();
  }

  std::array<QLineEdit*, 6> AnswerFields() const {
    return {form_->Edit5, form_->Edit6, form_->Edit7, form_->Edit8, form_->Edit9, form_->Edit10};
  }
  std::array<std::string, 6> VerdictTexts() const {
    const QLabel* labels[] = {form_->Label1, form_->Label2, form_->Label3,
                              form_->Label4, form_->Label5, form_->Label6};
    std::array<std::string, 6> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = labels[i]->text().toStdString();
    return texts;
  }

  const KeyTable keys_ = BuildKeyTable();
  FakeDialogs dialogs_;
  std::unique_ptr<TForm1> form_;

 private:
  std::filesystem::path previousDir_;
  ScratchDir dir_;
};

}  // namespace ortan::testing
