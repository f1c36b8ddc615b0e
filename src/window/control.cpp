#include "window/control.h"

#include <array>

namespace ortan {

std::string_view ControlName(Control control) {
  static constexpr std::array<std::string_view, kControlCount> kNames = {
      "Edit1",  "Edit2",  "Edit3",        "Edit4",   "Edit5",   "Edit6",   "Edit7",
      "Edit8",  "Edit9",  "Edit10",       "Label1",  "Label2",  "Label3",  "Label4",
      "Label5", "Label6", "abcRotLabel6", "Button2", "Button3", "Button4",
  };
  return kNames[static_cast<std::size_t>(control)];
}

}  // namespace ortan
