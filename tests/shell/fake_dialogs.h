#pragma once

#include <string>
#include <vector>

#include "shell/dialogs.h"

namespace ortan::testing {

// Answers the window's boxes as scripted and records which boxes were shown, in order.
class FakeDialogs : public Dialogs {
 public:
  Confirmation confirmation = Confirmation::Yes;
  MissingRegisterAnswer missingRegister = MissingRegisterAnswer::Ok;
  std::vector<std::string> shown;  // "ConfirmInput", "Error: File not found", ...

  Confirmation ConfirmInput() override {
    shown.push_back("ConfirmInput");
    return confirmation;
  }
  MissingRegisterAnswer MissingRegister() override {
    shown.push_back("MissingRegister");
    return missingRegister;
  }
  void MissingTopic() override { shown.push_back("MissingTopic"); }
  void Refused() override { shown.push_back("Refused"); }
  void Error(const QString& message) override {
    shown.push_back("Error: " + message.toStdString());
  }
};

}  // namespace ortan::testing
