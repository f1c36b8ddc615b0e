#pragma once

#include <QApplication>
#include <functional>

class QWidget;

namespace ortan {

// The checker's application: the extended arithmetic and the window's font configuration set up
// before Qt starts, then the application with the window's font and icon.
class CheckerApplication {
 public:
  CheckerApplication(int& argc, char* argv[]);

 private:
  struct BeforeQt {
    BeforeQt();
  };

  BeforeQt beforeQt_;  // first: it runs before the application is made
  QApplication application_;
};

// The checker's start-up: the application, the window (whose creation may already ask the
// program to end), then the message loop. `show` puts the window on the screen. Returns the
// program's exit status.
int RunChecker(int argc, char* argv[], const std::function<void(QWidget&)>& show);

}  // namespace ortan
