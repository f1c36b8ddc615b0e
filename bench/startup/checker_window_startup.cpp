// The checker window's start-up as src/shell/main.cpp does it, ending once the window is shown.
#include <QApplication>

#include "numeric/fp_state.h"
#include "shell/about_box.h"
#include "shell/form1_window.h"
#include "shell/program_icon.h"
#include "show_once.h"

int main(int argc, char* argv[]) {
  ortan::SetExtendedArithmetic();
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  QApplication application(argc, argv);
  QApplication::setWindowIcon(ortan::ProgramIcon());

  ortan::Form1Window window;
  if (window.form().TerminationRequested()) return 1;
  ortan::TAboutBox aboutBox(&window);
  window.SetAboutBox(&aboutBox);
  ortan::bench::ShowOnce(window);
  return QApplication::exec();
}
