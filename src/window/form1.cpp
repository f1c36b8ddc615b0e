// Start-up, the two states, cancel, about and exit.
#include "window/form1.h"

#include <filesystem>
#include <system_error>

#include "register/register_file.h"

namespace ortan {

namespace {

bool RegisterExists() {
  std::error_code error;
  return std::filesystem::is_regular_file(kRegisterFileName, error);
}

}  // namespace

TForm1::TForm1(WindowView& view, std::chrono::milliseconds lockTimeout)
    : view_(view), lockTimeout_(lockTimeout) {}

void TForm1::FormCreate() {
  // The name comes from the register only.
  view_.SetReadOnly(Control::NameField, true);
  try {
    keySeed_ = KeySeedFromEnvironment();
  } catch (const std::exception& failure) {
    // Without its keys the window could only misread or corrupt the register.
    ReportFailure(failure);
    terminationRequested_ = true;
  }
  if (!terminationRequested_ && !RegisterExists() &&
      view_.ShowBox(MissingRegisterBox()) == BoxAnswer::Ok) {
    terminationRequested_ = true;
  }
  if (terminationRequested_) view_.Terminate();
  EnterIdentificationState();
  for (int i = 0; i < kAnswerCount; ++i) SetVerdictLabel(i, "");
}

void TForm1::EnterIdentificationState() {
  view_.SetEnabled(Control::CheckInButton, true);
  view_.SetEnabled(Control::CheckButton, false);
  view_.SetEnabled(Control::CancelButton, false);
}

void TForm1::EnterAnsweringState() {
  view_.SetEnabled(Control::CheckInButton, false);
  view_.SetEnabled(Control::CheckButton, true);
  view_.SetEnabled(Control::CancelButton, true);
}

void TForm1::SetVerdictLabel(int i, std::string_view text) {
  view_.SetText(VerdictLabel(i), text);
}

void TForm1::ReportFailure(const std::exception& failure) {
  view_.ShowBox(ErrorBox(failure.what()));
}

void TForm1::Button1Click() {
  terminationRequested_ = true;
  view_.Terminate();
}

void TForm1::Button4Click() {
  EnterIdentificationState();
}

void TForm1::Button5Click() {
  view_.ShowAbout();
}

}  // namespace ortan
