/*
 * Looks up a control's design name in the window's design table.
 */
#include "window/control.h"

#include "window/form1_design.h"

namespace ortan {

std::string_view ControlName(Control control) {
  return DesignOf(control).name;
}

}  // namespace ortan
