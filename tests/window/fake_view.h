#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "window/form1_design.h"
#include "window/window_view.h"

namespace ortan::testing {

// A front end without a toolkit: it keeps each control's text and state, answers each box as
// scripted (by default with its default button, as Enter would) and records what was shown.
class FakeView : public WindowView {
 public:
  struct ControlState {
    std::string text;
    bool enabled = true;
    bool readOnly = false;
  };

  // The texts of the window's design, but the verdict labels carry their names until the window
  // clears them. Every control starts enabled, so that the window is seen to disable some.
  FakeView() {
    for (int c = 0; c < kControlCount; ++c) {
      const auto control = static_cast<Control>(c);
      Set(control).text = DesignOf(control).caption;
    }
    for (int i = 0; i < kAnswerCount; ++i)
      Set(VerdictLabel(i)).text = std::string(ControlName(VerdictLabel(i)));
  }

  std::string Text(Control control) const override { return Get(control).text; }
  void SetText(Control control, std::string_view text) override { Set(control).text = text; }
  void SetEnabled(Control control, bool enabled) override { Set(control).enabled = enabled; }
  void SetReadOnly(Control control, bool readOnly) override { Set(control).readOnly = readOnly; }

  BoxAnswer ShowBox(const Box& box) override {
    boxes.push_back(box.text);
    const auto scripted = answers.find(box.text);
    return scripted == answers.end() ? box.defaultButton : scripted->second;
  }
  void ShowAbout() override { ++aboutShown; }
  void Terminate() override { ++terminations; }

  bool Enabled(Control control) const { return Get(control).enabled; }
  bool ReadOnly(Control control) const { return Get(control).readOnly; }

  std::map<std::string, BoxAnswer> answers;  // by box text
  std::vector<std::string> boxes;            // the texts of the boxes shown, in order
  int aboutShown = 0;
  int terminations = 0;

 private:
  const ControlState& Get(Control control) const {
    return controls_[static_cast<std::size_t>(control)];
  }
  ControlState& Set(Control control) { return controls_[static_cast<std::size_t>(control)]; }

  std::array<ControlState, kControlCount> controls_;
};

}  // namespace ortan::testing
