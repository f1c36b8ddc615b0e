#include "shell/checker_start_up.h"

#include <QApplication>

#include "numeric/fp_state.h"
#include "shell/about_box.h"
#include "shell/form1_window.h"
#include "shell/program_icon.h"

namespace ortan {

int RunChecker(int argc, char* argv[], const std::function<void(QWidget&)>& show) {
  SetExtendedArithmetic();
  // The boxes give their close box a meaning of their own, which only Qt's own boxes honour.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  QApplication application(argc, argv);
  QApplication::setWindowIcon(ProgramIcon());

  Form1Window window;
  if (window.form().TerminationRequested()) return 0;
  TAboutBox aboutBox(&window);
  window.SetAboutBox(&aboutBox);
  show(window);
  return QApplication::exec();
}

}  // namespace ortan
