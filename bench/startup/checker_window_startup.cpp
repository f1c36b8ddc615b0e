// The checker window's start-up exactly as the program's, ending once the window is shown.
#include "qt/checker_start_up.h"
#include "show_once.h"

int main(int argc, char* argv[]) {
  return ortan::RunChecker(argc, argv, [](QWidget& window) { ortan::bench::ShowOnce(window); });
}
