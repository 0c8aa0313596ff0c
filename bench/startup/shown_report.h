#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace vorwiderstand {

// For the start-up benchmark: the first paint in `window` (of the window or any of its
// controls) prints "shown <microseconds since the epoch>" to standard output.
inline void ReportWhenShown(QWidget& window) {
  class FirstPaint : public QObject {
   public:
    explicit FirstPaint(QWidget& window) : QObject(&window), window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint && watched->isWidgetType() &&
          static_cast<QWidget*>(watched)->window() == &window_) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("shown %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
        std::fflush(stdout);
        QCoreApplication::instance()->removeEventFilter(this);
      }
      return false;
    }

   private:
    QWidget& window_;
  };
  QCoreApplication::instance()->installEventFilter(new FirstPaint(window));
}

}  // namespace vorwiderstand
