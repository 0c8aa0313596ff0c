// The program's window as the program runs it, reporting its first paint.
#include "bench/startup/shown_report.h"
#include "qt/program/run_window.h"

int main(int argc, char** argv) {
  return vorwiderstand::RunWindow(argc, argv, vorwiderstand::ReportWhenShown);
}
