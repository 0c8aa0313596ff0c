#pragma once

#include <functional>

class QWidget;

namespace vorwiderstand {

// Runs the program: without a display it prints the one line of PrintNoDisplay and returns 1;
// otherwise it starts Qt with the program's name alone (the program takes no arguments), gives
// the application its title, desktop entry, icon, font and Qt's German texts, builds the
// window, hands it to `beforeShow` (when set), shows it, and returns 0 once it is closed.
// The program and the start-up benchmark run the same window through this.
int RunWindow(int argc, char** argv, const std::function<void(QWidget&)>& beforeShow = {});

}  // namespace vorwiderstand
