#include <QApplication>

#include "numeric/fp_state.h"
#include "shell/about_box.h"
#include "shell/form1_window.h"
#include "shell/program_icon.h"

int main(int argc, char* argv[]) {
  ortan::SetExtendedArithmetic();
  // The boxes give their close box a meaning of their own, which only Qt's own boxes honour.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  QApplication application(argc, argv);
  QApplication::setWindowIcon(ortan::ProgramIcon());

  ortan::Form1Window window;
  if (window.form().TerminationRequested()) return 0;
  ortan::TAboutBox aboutBox(&window);
  window.SetAboutBox(&aboutBox);
  window.show();
  return QApplication::exec();
}
