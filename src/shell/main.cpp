#include <QApplication>

#include "numeric/fp_state.h"
#include "shell/about_box.h"
#include "shell/form1.h"
#include "shell/message_boxes.h"
#include "shell/program_icon.h"

int main(int argc, char* argv[]) {
  ortan::SetExtendedArithmetic();
  // The boxes give their close box a meaning of their own, which only Qt's own boxes honour.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  QApplication application(argc, argv);
  QApplication::setWindowIcon(ortan::ProgramIcon());

  ortan::MessageBoxDialogs dialogs;
  ortan::TForm1 form(dialogs);
  if (form.TerminationRequested()) return 0;
  ortan::TAboutBox aboutBox(&form);
  form.SetAboutBox(&aboutBox);
  form.show();
  return QApplication::exec();
}
