#pragma once

#include <QIcon>
#include <QPixmap>

namespace ortan {

// The program's icon, the picture of packaging/ortan.svg at the usual icon sizes. The checker
// gives it to the application, and so to every window.
QIcon ProgramIcon();

// The icon at its largest size, for the about box.
QPixmap LargestProgramIcon();

}  // namespace ortan
