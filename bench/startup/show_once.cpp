#include "show_once.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <cstdio>

namespace ortan::bench {

namespace {

// Sees the native window's expose events before the widgets do: the window is drawn and flushed
// while the first one is handled, and a queued call runs after that.
class FirstExposeWatcher : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && !seen_ && static_cast<QWindow*>(watched)->isExposed()) {
      seen_ = true;
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [] {
            std::puts("shown");
            std::fflush(stdout);
            QCoreApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

void ShowOnce(QWidget& window) {
  window.show();
  QWindow* native = window.windowHandle();
  native->installEventFilter(new FirstExposeWatcher(native));
}

}  // namespace ortan::bench
