#pragma once

#include <QWidget>

namespace ortan::bench {

// Shows the window, and once it has been drawn on the screen for the first time prints "shown"
// and quits the event loop: the start-up benchmark times the program up to that line.
void ShowOnce(QWidget& window);

}  // namespace ortan::bench
