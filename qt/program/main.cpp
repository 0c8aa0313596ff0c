/*
 * Hands the command line to RunWindow, whose result becomes the exit code.
 */
#include "qt/program/run_window.h"

int main(int argc, char** argv) {
  return vorwiderstand::RunWindow(argc, argv);
}
