#pragma once

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "register/register_file.h"
#include "support/scratch_dir.h"
#include "support/test_register.h"
#include "window/fake_view.h"
#include "window/form1.h"
#include "window/register_beside_program.h"

namespace ortan::testing {

using Texts = std::vector<std::string>;
using Six = std::array<std::string, 6>;

// The texts of the window's own boxes.
inline const std::string kConfirmText = "Исходные данные введены верно?";
inline const std::string kMissingRegisterText = "Файл Spisok.dat отсутствует, создайте его";
inline const std::string kMissingTopicText = "Тема отсутствует";
inline const std::string kRefusedText = "Число попыток проверки больше 12";
inline const std::string kJournalUnavailableText =
    "Журнал проверок недоступен: проверка не выполнена. Сообщите преподавателю.";

// Short enough that a test of a busy record does not wait for the real limit.
inline constexpr std::chrono::milliseconds kTestLockTimeout{50};

// A fresh working directory holding an empty register, and the window on a fake view.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    CreateRegister(kRegisterFileName, keys_);
  }

  void TearDown() override { std::filesystem::current_path(previousDir_); }

  // On the register in the working folder, as the programs start.
  TForm1& OpenWindow() {
    form_ = std::make_unique<TForm1>(view_, std::make_unique<RegisterBesideProgram>(
                                                RegisterPlaceIn(std::filesystem::current_path(),
                                                                KeyGenerator::kDefaultStartState),
                                                kTestLockTimeout));
    form_->FormCreate();
    return *form_;
  }

  using Handler = void (TForm1::*)();

  // The text of an edit field changes as a whole (a paste, an insertion) and its filter runs.
  void Change(Control field, const std::string& text) {
    const Handler filter = ChangeHandler(field);
    ASSERT_NE(filter, nullptr) << ControlName(field) << " has no change handler";
    view_.SetText(field, text);
    (form_.get()->*filter)();
  }

  // One change per character, as a student typing at the end of the field.
  void Type(Control field, const std::string& text) {
    for (const char c : text) Change(field, view_.Text(field) + c);
  }

  // Fills the identification fields and presses the check-in button.
  void CheckIn(int group, int number, int topic) {
    Change(Control::GroupField, std::to_string(group));
    Change(Control::NumberField, std::to_string(number));
    Change(Control::TopicField, std::to_string(topic));
    form_->Button2Click();
  }

  void SetAnswers(const Six& texts) {
    for (int i = 0; i < 6; ++i) Change(AnswerField(i), texts[static_cast<std::size_t>(i)]);
  }

  // Identification state: only the check-in button is enabled.
  bool InIdentificationState() const {
    return view_.Enabled(Control::CheckInButton) && !view_.Enabled(Control::CheckButton) &&
           !view_.Enabled(Control::CancelButton);
  }
  bool InAnsweringState() const {
    return !view_.Enabled(Control::CheckInButton) && view_.Enabled(Control::CheckButton) &&
           view_.Enabled(Control::CancelButton);
  }

  Six VerdictTexts() const {
    Six texts;
    for (int i = 0; i < 6; ++i) texts[static_cast<std::size_t>(i)] = view_.Text(VerdictLabel(i));
    return texts;
  }
  std::array<bool, 6> AnswerFieldsEnabled() const {
    std::array<bool, 6> enabled{};
    for (int i = 0; i < 6; ++i)
      enabled[static_cast<std::size_t>(i)] = view_.Enabled(AnswerField(i));
    return enabled;
  }

  const KeyTable keys_ = BuildKeyTable();
  FakeView view_;
  std::unique_ptr<TForm1> form_;

 private:
  static Handler ChangeHandler(Control field) {
    switch (field) {
      case Control::GroupField:
        return &TForm1::Edit1Change;
      case Control::NumberField:
        return &TForm1::Edit2Change;
      case Control::TopicField:
        return &TForm1::Edit3Change;
      case Control::AnswerField1:
        return &TForm1::Edit5Change;
      case Control::AnswerField2:
        return &TForm1::Edit6Change;
      case Control::AnswerField3:
        return &TForm1::Edit7Change;
      case Control::AnswerField4:
        return &TForm1::Edit8Change;
      case Control::AnswerField5:
        return &TForm1::Edit9Change;
      case Control::AnswerField6:
        return &TForm1::Edit10Change;
      default:
        return nullptr;
    }
  }

  std::filesystem::path previousDir_;
  ScratchDir dir_;
};

}  // namespace ortan::testing
