#pragma once

#include <QIcon>

namespace ortan {

// The program's icon: a sheet of answers with a tick, drawn at the usual icon sizes. `main` gives
// it to the application, and so to every window.
QIcon ProgramIcon();

// The same picture drawn at one size, for the about box.
QPixmap ProgramIconPixmap(int size);

}  // namespace ortan
