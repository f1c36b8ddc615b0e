#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/utf16.h"
#include "register/register_file.h"
#include "support/scratch_dir.h"
#include "support/test_register.h"
#include "win32/form1_window.h"
#include "window/register_beside_program.h"

namespace ortan::testing {

using Texts = std::vector<std::string>;

inline const std::string kConfirmText = "Исходные данные введены верно?";
inline const std::string kMissingRegisterText = "Файл Spisok.dat отсутствует, создайте его";
inline const std::string kMissingTopicText = "Тема отсутствует";
inline const std::string kRefusedText = "Число попыток проверки больше 12";

// A fresh working directory holding an empty register, and the real Win32 window (hidden) on it.
// Its boxes are answered as scripted by text, otherwise with their default button, as Enter
// would; their texts are recorded.
class Win32WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    CreateRegister(kRegisterFileName, keys_);
  }

  void TearDown() override {
    window_.reset();
    DropQuit();
    std::filesystem::current_path(previousDir_);
  }

  // `firstGuess`: the setting the window is made at before it asks for its own. `access`: the way
  // to the register; by default the file in the test's folder.
  win32::Form1Window& OpenWindow(win32::Scaling firstGuess = win32::ScreenScaling(),
                                 std::unique_ptr<RegisterAccess> access = nullptr) {
    if (!access) {
      access = std::make_unique<RegisterBesideProgram>(
          RegisterPlaceIn(dir_.path(), KeyGenerator::kDefaultStartState));
    }
    window_ = std::make_unique<win32::Form1Window>(
        [this](const Box& box) {
          boxes_.push_back(box.text);
          const auto scripted = answers_.find(box.text);
          return scripted == answers_.end() ? box.defaultButton : scripted->second;
        },
        firstGuess, std::move(access));
    return *window_;
  }

  HWND Control(const char* name) const {
    HWND control = window_->Find(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  // The text changes as a whole through the control, as a paste does; the control tells its
  // parent, which runs the field's filter.
  void SetText(const char* name, const std::string& text) {
    SetWindowTextW(Control(name), Utf8ToWide(text).c_str());
  }
  // One change per character, as a student typing at the end of the field.
  void Type(const char* name, const std::string& text) {
    const std::wstring wide = Utf8ToWide(text);
    for (const wchar_t c : wide) {
      HWND field = Control(name);
      const int length = GetWindowTextLengthW(field);
      SendMessageW(field, EM_SETSEL, static_cast<WPARAM>(length), length);
      const wchar_t typed[] = {c, L'\0'};
      SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(typed));
    }
  }
  // Of a field, a button or a painted label.
  std::string Text(const char* name) const { return window_->Text(name); }
  void Click(const char* name) { SendMessageW(Control(name), BM_CLICK, 0, 0); }
  bool Enabled(const char* name) const { return window_->Enabled(name); }

  void CheckIn(int group, int number, int topic) {
    SetText("Edit1", std::to_string(group));
    SetText("Edit2", std::to_string(number));
    SetText("Edit3", std::to_string(topic));
    Click("Button2");
  }

  bool InIdentificationState() const {
    return Enabled("Button2") && !Enabled("Button3") && !Enabled("Button4");
  }
  bool InAnsweringState() const {
    return !Enabled("Button2") && Enabled("Button3") && Enabled("Button4");
  }

  // True when the program was told to end: its message loop would stop.
  static bool QuitPosted() {
    MSG message;
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
  }

  const KeyTable keys_ = BuildKeyTable();
  std::map<std::string, BoxAnswer> answers_;  // by box text
  Texts boxes_;                               // the texts of the boxes shown, in order
  std::unique_ptr<win32::Form1Window> window_;

 private:
  static void DropQuit() { QuitPosted(); }

  std::filesystem::path previousDir_;
  ScratchDir dir_;
};

}  // namespace ortan::testing
