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
#include <string_view>
#include <vector>

#include "qt/form1_window.h"
#include "qt/raised_label.h"
#include "register/register_file.h"
#include "support/scratch_dir.h"
#include "support/test_register.h"
#include "window/register_beside_program.h"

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
  static char name[] = "qt_tests";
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

// A fresh working directory holding an empty register, and the window opened on it. Its boxes
// are answered with their default button and their texts recorded.
class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureApplication(); }

  void SetUp() override {
    previousDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    CreateRegister(kRegisterFileName, keys_);
  }

  void TearDown() override {
    window_.reset();
    std::filesystem::current_path(previousDir_);
  }

  Form1Window& OpenWindow() {
    window_ = std::make_unique<Form1Window>(
        [this](const Box& box) {
          boxes_.push_back(box.text);
          return box.defaultButton;
        },
        std::make_unique<RegisterBesideProgram>(
            RegisterPlaceIn(dir_.path(), KeyGenerator::kDefaultStartState)));
    return *window_;
  }

  // The widgets of the window's design, by design name or by the control they are.
  template <class W = QWidget>
  W* Named(std::string_view name) const {
    W* widget = window_->Find<W>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QLineEdit* Field(Control control) const { return Named<QLineEdit>(ControlName(control)); }
  QPushButton* Button(Control control) const { return Named<QPushButton>(ControlName(control)); }
  QLabel* Verdict(int i) const { return Named<QLabel>(ControlName(VerdictLabel(i))); }
  RaisedLabel* AnswersHeading() const {
    return Named<RaisedLabel>(ControlName(Control::AnswersHeading));
  }

  // Identification state: only the check-in button is enabled.
  bool InIdentificationState() const {
    return Button(Control::CheckInButton)->isEnabled() &&
           !Button(Control::CheckButton)->isEnabled() &&
           !Button(Control::CancelButton)->isEnabled();
  }
  bool InAnsweringState() const {
    return !Button(Control::CheckInButton)->isEnabled() &&
           Button(Control::CheckButton)->isEnabled() && Button(Control::CancelButton)->isEnabled();
  }

  const KeyTable keys_ = BuildKeyTable();
  std::vector<std::string> boxes_;  // the texts of the boxes shown, in order
  std::unique_ptr<Form1Window> window_;

 private:
  std::filesystem::path previousDir_;
  ScratchDir dir_;
};

}  // namespace ortan::testing
