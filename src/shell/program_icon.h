#pragma once

#include <QIcon>

namespace ortan {

// The program's icon: a sheet of answers with a tick, drawn at the usual icon sizes.
QIcon ProgramIcon();

}  // namespace ortan
