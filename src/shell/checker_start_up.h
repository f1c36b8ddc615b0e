#pragma once

#include <functional>

class QWidget;

namespace ortan {

// The checker's start-up: the extended arithmetic, the application with its icon, the window
// (whose creation may already ask the program to end) and its hidden about box, then the message
// loop. `show` puts the window on the screen. Returns the program's exit status.
int RunChecker(int argc, char* argv[], const std::function<void(QWidget&)>& show);

}  // namespace ortan
