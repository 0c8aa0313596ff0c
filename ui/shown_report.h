#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QtGlobal>
#include <chrono>
#include <cstdio>

namespace vorwiderstand {

// For the start-up benchmark: with VW_REPORT_SHOWN set, the first paint of `window` prints
// "shown <microseconds since the epoch>" to standard output. Otherwise nothing happens.
inline void ReportWhenShown(QWidget& window) {
  class FirstPaint : public QObject {
   public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("shown %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
        std::fflush(stdout);
        watched->removeEventFilter(this);
      }
      return false;
    }
  };
  if (qEnvironmentVariableIsSet("VW_REPORT_SHOWN"))
    window.installEventFilter(new FirstPaint(&window));
}

}  // namespace vorwiderstand
