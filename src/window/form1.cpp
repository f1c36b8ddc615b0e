// Start-up, the two states, cancel, about and exit.
#include "window/form1.h"

namespace ortan {

TForm1::TForm1(WindowView& view, std::unique_ptr<RegisterAccess> access)
    : view_(view), register_(std::move(access)) {}

void TForm1::FormCreate() {
  // The name comes from the register only.
  view_.SetReadOnly(Control::NameField, true);
  if (const auto stop = StopOf([this] { register_->Open(); })) {
    // Without its keys, or its way to the service, the window could only misread the register,
    // corrupt it or check against the wrong one.
    ShowStop(*stop);
    terminationRequested_ = true;
  }
  if (!terminationRequested_ && !register_->RegisterPresent() &&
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

// A missing topic ends the check-in, and so does a service that gave up its check-in: what was
// begun is given up, as if the window had been left in the identification state. Every other stop
// leaves the window as it was.
void TForm1::ShowStop(const SessionStop& stop) {
  if (stop.box) view_.ShowBox(*stop.box);
  // Past a refused deadline no check of the topic can be made.
  if (stop.kind == StopKind::MissingTopic || stop.kind == StopKind::Late || stop.checkInGivenUp) {
    EnterIdentificationState();
  }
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
