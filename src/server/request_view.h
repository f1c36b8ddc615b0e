#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "window/window_view.h"

namespace ortan {

// The window as one request sees it: the request's texts go into the controls, the window's
// behaviour runs on them, and what it showed is read back for the answer. Nothing is drawn. The
// confirmation box is answered Yes (the student confirms in the browser, before the answers are
// shown); every other box is left by its default button.
class RequestView : public WindowView {
 public:
  RequestView();

  std::string Text(Control control) const override;
  void SetText(Control control, std::string_view text) override;
  void SetEnabled(Control control, bool enabled) override;
  void SetReadOnly(Control control, bool readOnly) override;
  BoxAnswer ShowBox(const Box& box) override;
  void ShowAbout() override {}
  void Terminate() override {}

  bool Enabled(Control control) const;
  // The boxes the behaviour showed, first first.
  const std::vector<Box>& Boxes() const { return boxes_; }

 private:
  std::array<std::string, kControlCount> texts_;
  std::array<bool, kControlCount> enabled_;
  std::vector<Box> boxes_;
};

}  // namespace ortan
