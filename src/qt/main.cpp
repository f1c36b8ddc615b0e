/*
 * Leaves the run to RunChecker and supplies only how the window appears.
 */
#include <QWidget>

#include "qt/checker_start_up.h"

int main(int argc, char* argv[]) {
  return ortan::RunChecker(argc, argv, [](QWidget& window) { window.show(); });
}
