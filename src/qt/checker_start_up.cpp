#include "qt/checker_start_up.h"

#include <filesystem>

#include "client/register_choice.h"
#include "numeric/fp_state.h"
#include "qt/design.h"
#include "qt/font_configuration.h"
#include "qt/form1_window.h"
#include "qt/program_icon.h"

namespace ortan {

CheckerApplication::BeforeQt::BeforeQt() {
  SetExtendedArithmetic();
  LoadFontConfiguration(kSansFamily);
  // The boxes give their close box a meaning of their own, which only Qt's own boxes honour.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

CheckerApplication::CheckerApplication(int& argc, char* argv[]) : application_(argc, argv) {
  // Every control but the verdicts is bold, most at 16 pixels. A line edit lays out its text
  // while it is being made, before it gets a font of its own, in the application's font: this
  // one spares loading a face that nothing on the window shows at start. The boxes have the
  // form's font.
  QApplication::setFont(DesignFont(16, true));
  QApplication::setWindowIcon(ProgramIcon());
}

int RunChecker(int argc, char* argv[], const std::function<void(QWidget&)>& show) {
  CheckerApplication application(argc, argv);
  Form1Window window({}, RegisterChosenBySettings(std::filesystem::current_path()));
  if (window.form().TerminationRequested()) return 0;
  show(window);
  return QApplication::exec();
}

}  // namespace ortan
