/*
 * Stands in for the screen: keeps each control's text and enabled flag in arrays indexed by the
 * Control value, and the boxes in the order shown, for the caller to read back.
 */
#include "server/request_view.h"

#include <cstddef>

namespace ortan {

namespace {

std::size_t IndexOf(Control control) {
  return static_cast<std::size_t>(control);
}

}  // namespace

// Every control starts enabled; without the fill the flags would be indeterminate.
RequestView::RequestView() {
  enabled_.fill(true);
}

std::string RequestView::Text(Control control) const {
  return texts_[IndexOf(control)];
}

void RequestView::SetText(Control control, std::string_view text) {
  texts_[IndexOf(control)] = text;
}

void RequestView::SetEnabled(Control control, bool enabled) {
  enabled_[IndexOf(control)] = enabled;
}

void RequestView::SetReadOnly(Control, bool) {}

bool RequestView::Enabled(Control control) const {
  return enabled_[IndexOf(control)];
}

BoxAnswer RequestView::ShowBox(const Box& box) {
  boxes_.push_back(box);
  return box.buttons == BoxButtons::YesNo ? BoxAnswer::Yes : box.defaultButton;
}

}  // namespace ortan
