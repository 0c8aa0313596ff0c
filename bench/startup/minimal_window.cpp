// The yardstick of the start-up benchmark: a Qt Widgets program that shows one empty window.
#include <QApplication>
#include <QWidget>

#include "bench/startup/shown_report.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(424, 480);
  vorwiderstand::ReportWhenShown(window);
  window.show();
  return QApplication::exec();
}
