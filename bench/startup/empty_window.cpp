// The yardstick of the checker window's start-up: an empty Qt window of the same size and caption.
#include <QApplication>
#include <QWidget>

#include "show_once.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("ОРТАН5"));
  window.resize(688, 409);
  ortan::bench::ShowOnce(window);
  return QApplication::exec();
}
