#pragma once

// Resource identifiers shared by ortan.rc and the code.
#define ORTAN_ICON 1
